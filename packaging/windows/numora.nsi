; The installer: Numora in Program Files, a Start-menu shortcut, and an uninstaller that Windows'
; list of programs knows. With /S it installs, and the uninstaller uninstalls, without asking.
; make-downloads.sh gives makensis STAGE, the folder to install, FILES, the uninstaller's commands
; that remove what it holds, and the program's ICON, VERSION, PUBLISHER, HOMEPAGE and SIZE_KB, and
; the OUTFILE to make.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Numora"

Name "Numora ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Numora"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Numora ${VERSION}"
VIProductVersion "${VERSION}"
VIAddVersionKey "ProductName" "Numora"
VIAddVersionKey "FileDescription" "Numora ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The finish page offers no "Run Numora": started from here, the program would run with the
; installer's administrator rights and keep its files in the program folder.
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; Started from the menu, the calculator runs in the user's own folder.
    StrCpy $OUTDIR "%USERPROFILE%"
    CreateShortcut "$SMPROGRAMS\Numora.lnk" "$INSTDIR\numora.exe" "" "$INSTDIR\numora.exe" 0 \
        SW_SHOWNORMAL "" "Scientific calculator"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Numora"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\numora.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; Windows does not let a running program's file be opened for writing, nor removed: while Numora or
; numora-eval runs, the uninstaller asks for it to be closed and removes nothing until it is. Silent,
; or when the user gives up, it ends with error level 2 and leaves Numora installed.
Function un.WaitUntilClosed
  check:
    ClearErrors
    FileOpen $0 "$INSTDIR\numora.exe" a
    IfErrors running
    FileClose $0
    FileOpen $0 "$INSTDIR\numora-eval.exe" a
    IfErrors running
    FileClose $0
    Return
  running:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "Numora is running. Close every Numora window and numora-eval, then choose Retry." \
        /SD IDCANCEL IDRETRY check
    Abort "Numora is running; nothing was removed."
FunctionEnd

; Only what the installer put there goes: options and a history that an administrator's run left
; beside the program stay, and so does the folder with them.
Section "Uninstall"
    Call un.WaitUntilClosed
    !include "${FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Numora.lnk"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
