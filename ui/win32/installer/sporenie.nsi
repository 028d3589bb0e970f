; The setup of the Windows build, made by the build's target `setup`:
;   makensis -INPUTCHARSET UTF8 -DDEFINES=<setup-defines.nsh> -DEXE=<sporenie.exe> -DOUTFILE=<setup.exe> sporenie.nsi
; This file and the defines are UTF-8.
;
; Per user by default, without administrator rights, into
; %LOCALAPPDATA%\Programs\Sporenie; with /AllUsers (run as administrator) for every
; user, into a folder under Program Files and nowhere else. /Desktop adds the
; desktop shortcut in silent mode (/S); /D=<folder>, last on the command line,
; chooses the folder.
;
; The Uninstall entry is named after the application id, so that it is never
; another product's: "Sporenie" is a common word. A key, under that name or under
; the plain "Sporenie" of earlier versions, counts as ours only when its Publisher
; and DisplayName are ours; no folder is taken from another key and no
; uninstaller found in one is run. An earlier version's entry that is ours is
; moved to the new name.
;
; Nothing is replaced or deleted while the program runs (it cannot be opened for
; writing then): the setup and the uninstaller ask to close it, with Retry and
; Cancel; Cancel, and silent mode, end with exit code 2 and nothing changed. So
; do a refused folder for all users, an earlier installation for all users
; outside Program Files (its uninstaller is never run), and an earlier version's
; uninstaller that fails.
;
; The uninstaller removes exactly what the setup put there: the two files, the
; shortcuts it made that still point at the program, the Uninstall key if it
; names the uninstaller's own folder, and the folder only if it is then empty.

Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!include /CHARSET=UTF8 "${DEFINES}"
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define UNINSTALL_ROOT "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define UNINSTALL_KEY "${UNINSTALL_ROOT}\${APP_ID}"
!define EARLIER_UNINSTALL_KEY "${UNINSTALL_ROOT}\Sporenie" ; versions before the application id
!define UNINSTALLER "uninstall.exe"
!define PROGRAM "sporenie.exe"
!define SHORTCUT "Sporenie.lnk"
!define ABORTED 2 ; the exit code when the setup or the uninstaller changed nothing

Name "${PRODUCT_NAME}"
OutFile "${OUTFILE}"
; The folder per user. Its last part is added to a folder chosen with Browse, so
; that choosing Documents installs into Documents\Sporenie.
InstallDir "$LOCALAPPDATA\Programs\Sporenie"
BrandingText "${PRODUCT_NAME} ${VERSION}"
RequestExecutionLevel user
; A file that cannot be written ends the setup; it is never skipped.
AllowSkipFiles off
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!define MUI_FINISHPAGE_NOREBOOTSUPPORT

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CheckFolderForAllUsers
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW NoRunBoxForAllUsers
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
; The folder of an installation of ours found in the Uninstall entries, and the
; key it was found under; empty if none.
Var EarlierFolder
Var EarlierKey

; ---------------------------------------------------------------- shared by both

; Pushes InstallLocation of the Uninstall key (in SHCTX) if the key is ours, by
; its Publisher and DisplayName, compared exactly; an empty string otherwise.
!macro OurInstallLocation key
  Push $0
  Push $1
  ReadRegStr $0 SHCTX "${key}" "Publisher"
  ReadRegStr $1 SHCTX "${key}" "DisplayName"
  ${If} $0 S== "${PUBLISHER}"
  ${AndIf} $1 S== "${PRODUCT_NAME}"
    ReadRegStr $0 SHCTX "${key}" "InstallLocation"
  ${Else}
    StrCpy $0 ""
  ${EndIf}
  Pop $1
  Exch $0
!macroend

; Sets $EarlierFolder and $EarlierKey from the entries that are ours: under the
; application id, else under the earlier name.
!macro FindEarlierInstallation
  !insertmacro OurInstallLocation "${UNINSTALL_KEY}"
  Pop $EarlierFolder
  StrCpy $EarlierKey "${UNINSTALL_KEY}"
  ${If} $EarlierFolder == ""
    !insertmacro OurInstallLocation "${EARLIER_UNINSTALL_KEY}"
    Pop $EarlierFolder
    StrCpy $EarlierKey "${EARLIER_UNINSTALL_KEY}"
  ${EndIf}
  ${If} $EarlierFolder == ""
    StrCpy $EarlierKey ""
  ${EndIf}
!macroend

; Returns once the program at the path on the stack is not running: while it
; runs, Windows refuses to open its file for writing. Asks to close it, with
; Retry and Cancel; Cancel (the answer in silent mode) ends with nothing changed.
!macro WaitUntilClosedFunction un what
Function ${un}WaitUntilClosed
  Exch $0
  Push $1
  retry:
  ${If} ${FileExists} $0
    ClearErrors
    FileOpen $1 $0 a
    ${If} ${Errors}
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Sporenie je spustené ($0). Zatvorte ho a kliknite na Opakovať; Zrušiť ${what} a nič nezmení." /SD IDCANCEL IDRETRY retry
      SetErrorLevel ${ABORTED}
      Quit
    ${EndIf}
    FileClose $1
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro WaitUntilClosedFunction "" "ukončí inštaláciu"
!insertmacro WaitUntilClosedFunction "un." "ukončí odinštalovanie"

; Sets the mode: per user, or for all users with /AllUsers (an administrator's).
!macro SetInstallMode un
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
  !if "${un}" == "un."
  ${Else}
    ; The uninstaller of an installation for all users needs no switch: it is
    ; the one our entry in HKLM names.
    SetShellVarContext all
    !insertmacro OurInstallLocation "${UNINSTALL_KEY}"
    Pop $R1
    ${If} $R1 != ""
    ${AndIf} $R1 == $INSTDIR
      StrCpy $AllUsers 1
    ${EndIf}
  !endif
  ${EndIf}

  ${If} $AllUsers == 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
!macroend

; ---------------------------------------------------------------- the setup

Section "Sporenie" SecProgram
  SectionIn RO
  ; Nothing has changed yet: a running program or a failing earlier uninstaller
  ; ends the setup here.
  Push "$INSTDIR\${PROGRAM}"
  Call WaitUntilClosed
  Call RemoveFromOtherFolder

  SetOutPath "$INSTDIR"
  File "/oname=${PROGRAM}" "${EXE}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\${SHORTCUT}" "$INSTDIR\${PROGRAM}"

  ; SHCTX is HKLM for all users, HKCU otherwise.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  Call InstalledKilobytes
  Pop $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0

  ; An earlier version's entry of ours for this folder, or for one that is gone
  ; (CheckEarlierFolderForAllUsers), gives way to the new one.
  ${If} $EarlierKey == "${EARLIER_UNINSTALL_KEY}"
    ${If} $EarlierFolder == $INSTDIR
    ${OrIf} $EarlierFolder == ""
      DeleteRegKey SHCTX "${EARLIER_UNINSTALL_KEY}"
    ${EndIf}
  ${EndIf}
SectionEnd

Section /o "Zástupca na pracovnej ploche" SecDesktop
  CreateShortcut "$DESKTOP\${SHORTCUT}" "$INSTDIR\${PROGRAM}"
  ; The uninstaller removes the desktop shortcut only if the setup made it.
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "DesktopShortcut" 1
SectionEnd

Function .onInit
  ; Whether /D= chose the folder: else $INSTDIR is InstallDir, made per user.
  StrCpy $R2 0
  ${If} $INSTDIR == "$LOCALAPPDATA\Programs\Sporenie"
    StrCpy $R2 1
  ${EndIf}
  !insertmacro SetInstallMode ""
  ${If} $AllUsers == 1
    UserInfo::GetAccountType
    Pop $R1
    ${If} $R1 != "Admin"
      MessageBox MB_OK|MB_ICONSTOP "Sporenie sa pre všetkých používateľov inštaluje s právami správcu: spustite inštaláciu ako správca." /SD IDOK
      SetErrorLevel 740 ; ERROR_ELEVATION_REQUIRED
      Quit
    ${EndIf}
  ${EndIf}

  ; Without /D=, the folder of an earlier installation of ours, else the default
  ; for the mode.
  !insertmacro FindEarlierInstallation
  ${If} $AllUsers == 1
    Call CheckEarlierFolderForAllUsers
  ${EndIf}
  ${If} $R2 == 1
    ${If} $EarlierFolder != ""
      StrCpy $INSTDIR $EarlierFolder
    ${ElseIf} $AllUsers == 1
      StrCpy $INSTDIR "$PROGRAMFILES64\Sporenie"
    ${EndIf}
  ${EndIf}
  ${If} $AllUsers == 1
    Push $INSTDIR
    Call IsUnderProgramFiles
    Pop $R1
    ${If} $R1 != 1
      Call RefuseFolderForAllUsers
      SetErrorLevel ${ABORTED}
      Quit
    ${EndIf}
  ${EndIf}

  ClearErrors
  ${GetOptions} $R0 "/Desktop" $R1
  ${IfNot} ${Errors}
    SectionSetFlags ${SecDesktop} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

; Sets result to 1 if path lies inside folder (which ends with a backslash);
; paths are compared as Windows compares them, whatever their case. Uses $2, $3.
!macro SetIfInside path folder result
  StrLen $2 "${folder}"
  StrCpy $3 "${path}" $2
  ${If} $3 == "${folder}"
  ${AndIf} "${path}" != "${folder}"
    StrCpy ${result} 1
  ${EndIf}
!macroend

; For all users, a folder must be one that only administrators can write into:
; otherwise a user could replace the program or the uninstaller that an
; administrator runs later, and so gain the administrator's rights. Replaces the
; folder on the stack with 1 if, made absolute (no .. left), it lies inside
; Program Files, else with 0.
Function IsUnderProgramFiles
  Exch $0
  Push $1
  Push $2
  Push $3
  System::Call 'kernel32::GetFullPathNameW(w r0, i ${NSIS_MAX_STRLEN}, w .r1, p 0) i .r2'
  StrCpy $0 0
  ${If} $1 != ""
    !insertmacro SetIfInside $1 "$PROGRAMFILES64\" $0
    !insertmacro SetIfInside $1 "$PROGRAMFILES32\" $0
  ${EndIf}
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

Function RefuseFolderForAllUsers
  MessageBox MB_OK|MB_ICONSTOP "Pre všetkých používateľov sa Sporenie inštaluje len do priečinka v Program Files ($PROGRAMFILES64). Priečinok $INSTDIR tam nie je: používatelia by doň mohli zapisovať a podstrčiť správcovi, ktorý ho neskôr odinštaluje, vlastný program." /SD IDOK
FunctionEnd

; An earlier installation for all users outside Program Files is in a folder that
; users may have written into: nothing in it is run as administrator, its
; uninstaller least of all. While the folder is there the setup ends with
; nothing changed; once it is gone, nothing of it is left to remove but an
; earlier version's entry.
Function CheckEarlierFolderForAllUsers
  ${If} $EarlierFolder == ""
    Return
  ${EndIf}
  Push $EarlierFolder
  Call IsUnderProgramFiles
  Pop $R1
  ${If} $R1 == 1
    Return
  ${EndIf}
  ${If} ${FileExists} "$EarlierFolder\*.*"
    MessageBox MB_OK|MB_ICONSTOP "Predchádzajúca verzia programu Sporenie pre všetkých používateľov je v priečinku $EarlierFolder mimo Program Files ($PROGRAMFILES64): používatelia doň mohli zapisovať, preto inštalácia jej program na odinštalovanie nespustí s právami správcu. Priečinok $EarlierFolder skontrolujte a odstráňte sami, potom spustite inštaláciu znova. Inštalácia sa skončila a nič nezmenila." /SD IDOK
    SetErrorLevel ${ABORTED}
    Quit
  ${EndIf}
  StrCpy $EarlierFolder ""
FunctionEnd

; The folder page for all users keeps the user there until the folder is in Program Files.
Function CheckFolderForAllUsers
  ${If} $AllUsers == 1
    Push $INSTDIR
    Call IsUnderProgramFiles
    Pop $R1
    ${If} $R1 != 1
      Call RefuseFolderForAllUsers
      Abort
    ${EndIf}
  ${EndIf}
FunctionEnd

; The setup runs as an administrator for all users: the program is never started
; from it, or it would run with the administrator's rights.
Function NoRunBoxForAllUsers
  ${If} $AllUsers == 1
    SendMessage $mui.FinishPage.Run ${BM_SETCHECK} ${BST_UNCHECKED} 0
    ShowWindow $mui.FinishPage.Run ${SW_HIDE}
  ${EndIf}
FunctionEnd

; An earlier installation of ours in another folder is uninstalled first, so that
; one installation and one Uninstall entry remain. If its uninstaller fails, the
; setup ends and leaves it whole.
Function RemoveFromOtherFolder
  ${If} $EarlierFolder == ""
  ${OrIf} $EarlierFolder == $INSTDIR
  ${OrIfNot} ${FileExists} "$EarlierFolder\${UNINSTALLER}"
    Return
  ${EndIf}
  Push "$EarlierFolder\${PROGRAM}"
  Call WaitUntilClosed
  DetailPrint "Odinštalúva sa predchádzajúca verzia z $EarlierFolder"
  ClearErrors
  ${If} $AllUsers == 1
    ExecWait '"$EarlierFolder\${UNINSTALLER}" /S /AllUsers _?=$EarlierFolder' $0
  ${Else}
    ExecWait '"$EarlierFolder\${UNINSTALLER}" /S _?=$EarlierFolder' $0
  ${EndIf}
  ${If} ${Errors}
  ${OrIf} $0 != 0
    MessageBox MB_OK|MB_ICONSTOP "Predchádzajúcu verziu v priečinku $EarlierFolder sa nepodarilo odinštalovať (kód $0). Inštalácia sa skončila a nič nezmenila; predchádzajúca verzia zostáva, ako bola." /SD IDOK
    SetErrorLevel ${ABORTED}
    Quit
  ${EndIf}
  ; With _?= the uninstaller runs in place and cannot delete itself.
  Delete "$EarlierFolder\${UNINSTALLER}"
  RMDir "$EarlierFolder"
FunctionEnd

; The size of the two installed files in KiB, rounded up, on the stack.
Function InstalledKilobytes
  StrCpy $1 0
  ${ForEach} $2 0 1 + 1
    ${If} $2 == 0
      FileOpen $3 "$INSTDIR\${PROGRAM}" r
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

; ---------------------------------------------------------------- the uninstaller

Function un.onInit
  !insertmacro SetInstallMode "un."
  ${If} $AllUsers == 1
    UserInfo::GetAccountType
    Pop $R1
    ${If} $R1 != "Admin"
      ; Started without the rights it needs (from a user's Settings, say): once
      ; more as administrator, with the same switches, and wait for that one.
      ClearErrors
      ${GetOptions} $R0 "/Elevated" $R1
      ${If} ${Errors}
        ; Out of the folder, so that the elevated copy can remove it.
        SetOutPath "$TEMP"
        ClearErrors
        ExecShellWait "runas" "$EXEPATH" '$R0 /Elevated _?=$INSTDIR'
        ${IfNot} ${Errors}
          ; Done if our entry is gone.
          !insertmacro OurInstallLocation "${UNINSTALL_KEY}"
          Pop $R1
          ${If} $R1 != $INSTDIR
            SetErrorLevel 0
          ${Else}
            SetErrorLevel ${ABORTED}
          ${EndIf}
          Quit
        ${EndIf}
      ${EndIf}
      MessageBox MB_OK|MB_ICONSTOP "Sporenie sa pre všetkých používateľov odinštaluje s právami správcu: spustite odinštalovanie ako správca." /SD IDOK
      SetErrorLevel 740 ; ERROR_ELEVATION_REQUIRED
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

; Pushes the target of the shortcut whose path is on the stack, read through the
; shell's IShellLink; an empty string if it cannot be read.
Function un.ShortcutTarget
  Exch $0
  Push $1
  Push $2
  Push $3
  Push $4
  StrCpy $3 ""
  ; CLSID_ShellLink, IID_IShellLinkW, IID_IPersistFile
  System::Call 'ole32::CoCreateInstance(g "{00021401-0000-0000-C000-000000000046}", p 0, i 1, g "{000214F9-0000-0000-C000-000000000046}", *p .r1) i .r4'
  ${If} $4 = 0
    System::Call '$1->0(g "{0000010b-0000-0000-C000-000000000046}", *p .r2) i .r4' ; QueryInterface
    ${If} $4 = 0
      System::Call '$2->5(w r0, i 0) i .r4' ; IPersistFile::Load
      ${If} $4 = 0
        System::Call '$1->3(w .r3, i ${NSIS_MAX_STRLEN}, p 0, i 0) i .r4' ; IShellLinkW::GetPath
        ${If} $4 != 0
          StrCpy $3 ""
        ${EndIf}
      ${EndIf}
      System::Call '$2->2()' ; Release
    ${EndIf}
    System::Call '$1->2()'
  ${EndIf}
  StrCpy $0 $3
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; Deletes the shortcut if it points at our program: a shortcut of the user's
; own by the same name stays.
!macro DeleteOurShortcut path
  Push "${path}"
  Call un.ShortcutTarget
  Pop $0
  ${If} $0 == "$INSTDIR\${PROGRAM}"
    Delete "${path}"
  ${EndIf}
!macroend

Section "Uninstall"
  Push "$INSTDIR\${PROGRAM}"
  Call un.WaitUntilClosed
  !insertmacro DeleteOurShortcut "$SMPROGRAMS\${SHORTCUT}"
  ReadRegDWORD $1 SHCTX "${UNINSTALL_KEY}" "DesktopShortcut"
  ${If} $1 = 1
    !insertmacro DeleteOurShortcut "$DESKTOP\${SHORTCUT}"
  ${EndIf}
  Delete "$INSTDIR\${PROGRAM}"
  ; The instance that started this copy of the uninstaller may still hold its
  ; file for a moment while it ends: try again, for two seconds at most.
  StrCpy $2 0
  ${Do}
    Delete "$INSTDIR\${UNINSTALLER}"
    ${IfNot} ${FileExists} "$INSTDIR\${UNINSTALLER}"
    ${OrIf} $2 >= 20
      ${Break}
    ${EndIf}
    Sleep 100
    IntOp $2 $2 + 1
  ${Loop}
  RMDir "$INSTDIR"
  ; Our entry goes only with the installation it names: a copy of the
  ; uninstaller run elsewhere would leave that one without it.
  !insertmacro OurInstallLocation "${UNINSTALL_KEY}"
  Pop $1
  ${If} $1 == $INSTDIR
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd
