// The notices a session gives, kept as it gives them.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <ostream>
#include <vector>

#include "session/calculator_session.h"

namespace numora {

inline void PrintTo(const Notice& notice, std::ostream* out) {
    *out << (notice.kind == Notice::Kind::Information ? "information: " : "error: ")
         << notice.text.toStdString();
}

class NoticeList : public std::vector<Notice> {
public:
    explicit NoticeList(CalculatorSession& session) {
        QObject::connect(&session, &CalculatorSession::NoticeGiven, &receiver_,
                         [this](const Notice& notice) { push_back(notice); });
    }

private:
    QObject receiver_;  // ends the connection with the list
};

}  // namespace numora
