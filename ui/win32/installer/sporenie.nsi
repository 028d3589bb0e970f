; The setup of the Windows build, made by the build's target `setup`:
;   makensis -INPUTCHARSET UTF8 -DDEFINES=<setup-defines.nsh> -DEXE=<sporenie.exe> -DOUTFILE=<setup.exe> sporenie.nsi
; This file and the defines are UTF-8.
;
; Per user by default, without administrator rights, into
; %LOCALAPPDATA%\Programs\Sporenie; with /AllUsers (run as administrator) for every
; user, into Program Files. /Desktop adds the desktop shortcut in silent mode (/S);
; /D=<folder>, last on the command line, chooses the folder.
;
; The uninstaller removes exactly what the setup put there: the two files, the
; shortcuts and the Uninstall key, and the folder only if it is then empty.

Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!include /CHARSET=UTF8 "${DEFINES}"
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Sporenie"
!define UNINSTALLER "uninstall.exe"
!define SHORTCUT "Sporenie.lnk"

Name "${PRODUCT_NAME}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT_NAME} ${VERSION}"
RequestExecutionLevel user
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\sporenie.exe"
!define MUI_FINISHPAGE_NOREBOOTSUPPORT

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Slovak"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=${LANG_SLOVAK} "ProductName" "${PRODUCT_NAME}"
VIAddVersionKey /LANG=${LANG_SLOVAK} "FileDescription" "Inštalácia programu ${PRODUCT_NAME} (${DESCRIPTION})"
VIAddVersionKey /LANG=${LANG_SLOVAK} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_SLOVAK} "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=${LANG_SLOVAK} "FileVersion" "${VERSION4}"
VIAddVersionKey /LANG=${LANG_SLOVAK} "ProductVersion" "${VERSION}"

; "1" when installing or uninstalling for all users.
Var AllUsers

Section "Sporenie" SecProgram
  SectionIn RO
  Call RemoveFromOtherFolder
  SetOutPath "$INSTDIR"
  File "/oname=sporenie.exe" "${EXE}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\${SHORTCUT}" "$INSTDIR\sporenie.exe"

  ; SHCTX is HKLM for all users, HKCU otherwise.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\sporenie.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  Call InstalledKilobytes
  Pop $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "Zástupca na pracovnej ploche" SecDesktop
  CreateShortcut "$DESKTOP\${SHORTCUT}" "$INSTDIR\sporenie.exe"
SectionEnd

; Sets the mode (per user, or for all users with /AllUsers), the default folder
; (the earlier installation's, if any) and the desktop shortcut's switch.
!macro SetInstallMode un
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
  !if "${un}" == "un."
  ${Else}
    ; The uninstaller of an installation for all users needs no switch.
    ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $R1 != ""
    ${AndIf} $R1 == $INSTDIR
      StrCpy $AllUsers 1
    ${EndIf}
  !endif
  ${EndIf}

  ${If} $AllUsers == 1
    UserInfo::GetAccountType
    Pop $R1
    ${If} $R1 != "Admin"
      MessageBox MB_OK|MB_ICONSTOP "Sporenie sa pre všetkých používateľov inštaluje a odinštaluje s právami správcu: spustite program ako správca." /SD IDOK
      SetErrorLevel 740 ; ERROR_ELEVATION_REQUIRED
      Quit
    ${EndIf}
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
!macroend

Function .onInit
  !insertmacro SetInstallMode ""
  ${If} $INSTDIR == "" ; no /D=
    ReadRegStr $INSTDIR SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${EndIf}
  ${If} $INSTDIR == ""
    ${If} $AllUsers == 1
      StrCpy $INSTDIR "$PROGRAMFILES64\Sporenie"
    ${Else}
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Sporenie"
    ${EndIf}
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/Desktop" $R1
  ${IfNot} ${Errors}
    SectionSetFlags ${SecDesktop} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro SetInstallMode "un."
FunctionEnd

; An earlier version installed into another folder is uninstalled first, so that
; one installation and one Uninstall entry remain.
Function RemoveFromOtherFolder
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} $0 != $INSTDIR
  ${AndIf} ${FileExists} "$0\${UNINSTALLER}"
    DetailPrint "Odinštalúva sa predchádzajúca verzia z $0"
    ${If} $AllUsers == 1
      ExecWait '"$0\${UNINSTALLER}" /S /AllUsers _?=$0'
    ${Else}
      ExecWait '"$0\${UNINSTALLER}" /S _?=$0'
    ${EndIf}
    ; With _?= the uninstaller runs in place and cannot delete itself.
    Delete "$0\${UNINSTALLER}"
    RMDir "$0"
  ${EndIf}
FunctionEnd

; The size of the two installed files in KiB, rounded up, on the stack.
Function InstalledKilobytes
  StrCpy $1 0
  ${ForEach} $2 0 1 + 1
    ${If} $2 == 0
      FileOpen $3 "$INSTDIR\sporenie.exe" r
    ${Else}
      FileOpen $3 "$INSTDIR\${UNINSTALLER}" r
    ${EndIf}
    FileSeek $3 0 END $4
    FileClose $3
    IntOp $1 $1 + $4
  ${Next}
  IntOp $1 $1 + 1023
  IntOp $1 $1 / 1024
  Push $1
FunctionEnd

Section "Uninstall"
  ; The program may still be running: its file cannot go then.
  ${DoWhile} ${FileExists} "$INSTDIR\sporenie.exe"
    Delete "$INSTDIR\sporenie.exe"
    ${IfNot} ${FileExists} "$INSTDIR\sporenie.exe"
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Súbor $INSTDIR\sporenie.exe sa nedá odstrániť. Ak je Sporenie spustené, zatvorte ho a skúste znova." /SD IDCANCEL IDRETRY +2
    Abort
  ${Loop}
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${SHORTCUT}"
  Delete "$DESKTOP\${SHORTCUT}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
