#include "base/message.h"

#include <gtest/gtest.h>

#include <map>

#include "base/errors.h"

namespace numora {
namespace {

// A translator that knows a few forms, as a language's file would, and leaves the rest English.
std::string Translated(const char* form) {
    static const std::map<std::string, std::string> kForms = {
        {"%1.", "%1\u3002"},
        {"Open %1 with %2", "%2 \u3067 %1 \u3092\u958B\u304F"},
        {"Floating point overflow", "Gleitkomma\u00FCberlauf"},
        {"'%1' is not a valid integer value", "'%1' ist keine ganze Zahl"},
    };
    const auto found = kForms.find(form);
    return found != kForms.end() ? found->second : form;
}

TEST(Message, FillsEachPlaceOnceWithItsArgument) {
    struct Case {
        Message message;
        std::string english;
        std::string translated;
    };
    const std::vector<Case> cases = {
        {Message{"Open %1 with %2", {Verbatim("a.txt"), Verbatim("b")}}, "Open a.txt with b",
         "b \u3067 a.txt \u3092\u958B\u304F"},
        // An argument's own "%2" is text, not a place; a place without an argument stays.
        {Message{"Open %1 with %2", {Verbatim("100%2"), Verbatim("x")}}, "Open 100%2 with x",
         "x \u3067 100%2 \u3092\u958B\u304F"},
        {Message{"Open %1 with %2", {Verbatim("a")}}, "Open a with %2",
         "%2 \u3067 a \u3092\u958B\u304F"},
        {Message{"%", {}}, "%", "%"},
        // A verbatim text is never looked up, though it reads like a form.
        {Verbatim("Floating point overflow"), "Floating point overflow", "Floating point overflow"},
        {Sentence(Message{"Floating point overflow"}), "Floating point overflow.",
         "Gleitkomma\u00FCberlauf\u3002"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessageText(c.message), c.english);
        EXPECT_EQ(MessageText(c.message, Translated), c.translated) << c.english;
    }
}

// The standard error box's full stop is decided on the English and written in the language's own
// form, so that a translation never ends in a stray ".".
TEST(Message, StandardErrorEndsTheSentenceInTheLanguage) {
    const Message overflow = StandardErrorMessage(MessageOf(OverflowError()));
    EXPECT_EQ(MessageText(overflow), "Floating point overflow.");
    EXPECT_EQ(MessageText(overflow, Translated), "Gleitkomma\u00FCberlauf\u3002");
    const Message ended = StandardErrorMessage(Verbatim("Done."));
    EXPECT_EQ(MessageText(ended, Translated), "Done.");
}

// An engine error quotes the expression's text: what() in Windows-1252, the message in UTF-8.
TEST(Message, EngineErrorsQuoteTheirTextInUtf8) {
    const ConversionError error = IntegerConversionError("90\xB0");
    EXPECT_STREQ(error.what(), "'90\xB0' is not a valid integer value");
    EXPECT_EQ(Utf8MessageOf(error), "'90\u00B0' is not a valid integer value");
    EXPECT_EQ(MessageText(MessageOf(error), Translated), "'90\u00B0' ist keine ganze Zahl");
    EXPECT_EQ(MessageText(MessageOf(std::runtime_error("plain %1"))), "plain %1");
}

}  // namespace
}  // namespace numora
