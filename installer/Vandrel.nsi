; The per-user installer of Vandrel and its uninstaller. Built by tools/make-dist, which passes
;   VERSION   the product version ("1.001")
;   DIST      the folder of the files to ship (build/windows/dist)
;   FILES     an include file with the macros InstallFiles and RemoveFiles, listing what DIST holds
;   ICON      the program's icon
;   OUTFILE   the installer to write
; Installs for the current user only, without administrator rights; /S installs and uninstalls silently.

Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include Sections.nsh
!include ${FILES}

!define PRODUCT "Vandrel"
!define PROGRAM "Vandel.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vandrel"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define SETTINGS_KEY "SOFTWARE\Vandrel"
!define CLASSES_KEY "Software\Classes"
!define DATA_FOLDER "$APPDATA\Vandrel1.0"
; The log, on this machine only.
!define LOG_FOLDER "$LOCALAPPDATA\Vandrel1.0"
!define SYNCHRONIZE_AND_QUERY 0x00101000 ; SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Vandrel"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "1.0.0.1"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey "LegalCopyright" ""

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PRODUCT} now"
!define MUI_UNCOMPONENTSPAGE_TEXT_TOP "Your shortcuts and notes are kept unless you tick the box below."

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; A copy of the program started from $INSTDIR is asked to end by a second start with "\x", which hands
; the request over to it; its files cannot be replaced or removed while it runs.
!macro EndRunningCopy un
Function ${un}FindRunningCopy ; => $R0: a handle on a process running $INSTDIR\${PROGRAM}, or 0
  Push $R1
  Push $R2
  Push $R3
  Push $R4
  Push $R5
  StrCpy $R0 0
  System::Alloc 16384
  Pop $R1
  System::Call 'kernel32::K32EnumProcesses(p R1, i 16384, *i .R2) i .R3'
  ${If} $R3 = 0
    DetailPrint "The running programs cannot be listed."
    StrCpy $R2 0
  ${EndIf}
  IntOp $R2 $R2 / 4
  ${While} $R2 > 0
    IntOp $R2 $R2 - 1
    IntOp $R3 $R2 * 4
    IntPtrOp $R3 $R1 + $R3
    System::Call '*$R3(i .R3)'
    System::Call 'kernel32::OpenProcess(i ${SYNCHRONIZE_AND_QUERY}, i 0, i R3) p .R3'
    ${If} $R3 P<> 0
      System::Call 'kernel32::QueryFullProcessImageNameW(p R3, i 0, w .R4, *i ${NSIS_MAX_STRLEN}) i .R5'
      ${If} $R5 <> 0
      ${AndIf} $R4 == "$INSTDIR\${PROGRAM}"
        StrCpy $R0 $R3
        StrCpy $R2 0
      ${Else}
        System::Call 'kernel32::CloseHandle(p R3)'
      ${EndIf}
    ${EndIf}
  ${EndWhile}
  System::Free $R1
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
FunctionEnd

Function ${un}EndRunningCopy
  Push $R0
  Push $R1
  retry:
  Call ${un}FindRunningCopy
  ${If} $R0 P<> 0
    DetailPrint "Asking the running ${PRODUCT} to end"
    ExecWait '"$INSTDIR\${PROGRAM}" \x'
    System::Call 'kernel32::WaitForSingleObject(p R0, i 10000) i .R1'
    System::Call 'kernel32::CloseHandle(p R0)'
    ${If} $R1 <> 0
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${PRODUCT} is still running. Close it, then choose Retry." /SD IDCANCEL IDRETRY retry
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${EndIf}
  Pop $R1
  Pop $R0
FunctionEnd
!macroend
!insertmacro EndRunningCopy ""
!insertmacro EndRunningCopy "un."

Section "${PRODUCT}" SecProgram
  SectionIn RO
  Call EndRunningCopy
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize ${SecProgram} $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The Run value as the program's "\+" writes it: the system reads it as a command line, so a path with a
; blank is quoted (unquoted, "C:\Ann Lee\..." would run C:\Ann.exe when there is one).
Function RunValue ; => $0
  Push $1
  Push $2
  StrCpy $0 "$INSTDIR\${PROGRAM}"
  StrCpy $1 0
  next:
    StrCpy $2 $0 1 $1
    StrCmp $2 "" done
    StrCmp $2 " " quote
    IntOp $1 $1 + 1
    Goto next
  quote:
    StrCpy $0 '"$0"'
  done:
  Pop $2
  Pop $1
FunctionEnd

; The program enrols itself at its first start from a new place; without this option the installer
; records the place first, so that it does not.
Section "Start ${PRODUCT} when I log on" SecRunAtLogon
  Call RunValue
  WriteRegStr HKCU "${RUN_KEY}" "Vandrel" $0
SectionEnd

Section "-RunAtLogonDeclined"
  ${IfNot} ${SectionIsSelected} ${SecRunAtLogon}
    Call RemoveRunValue
    WriteRegStr HKCU "${SETTINGS_KEY}" "VandrelLocation" "$INSTDIR\${PROGRAM}"
  ${EndIf}
SectionEnd

!macro RemoveRunValue un
; Only the value that starts this copy, with or without quotes (as earlier versions wrote it): a copy
; kept elsewhere may own it.
Function ${un}RemoveRunValue
  ReadRegStr $0 HKCU "${RUN_KEY}" "Vandrel"
  ${If} $0 == "$INSTDIR\${PROGRAM}"
  ${OrIf} $0 == '"$INSTDIR\${PROGRAM}"'
    DeleteRegValue HKCU "${RUN_KEY}" "Vandrel"
  ${EndIf}
FunctionEnd
!macroend
!insertmacro RemoveRunValue ""
!insertmacro RemoveRunValue "un."

; An upgrade keeps the choice made with "\+" and "\-": a copy already here that does not start at logon
; leaves the option unticked. VandrelLocation is the program's path as it is; the Run value may be quoted.
Function .onInit
  ReadRegStr $0 HKCU "${SETTINGS_KEY}" "VandrelLocation"
  ReadRegStr $1 HKCU "${RUN_KEY}" "Vandrel"
  ${If} $0 == "$INSTDIR\${PROGRAM}"
  ${AndIf} $1 != $0
  ${AndIf} $1 != '"$0"'
    !insertmacro UnselectSection ${SecRunAtLogon}
  ${EndIf}
FunctionEnd

Section "un.${PRODUCT}" UnSecProgram
  SectionIn RO
  Call un.EndRunningCopy
  !insertmacro RemoveFiles
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Call un.RemoveRunValue

  ; The .rcf file type, when it still opens this copy.
  ReadRegStr $0 HKCU "${CLASSES_KEY}\VandrelCommandFile\DefaultIcon" ""
  ${If} $0 == "$INSTDIR\${PROGRAM},0"
    DeleteRegKey HKCU "${CLASSES_KEY}\VandrelCommandFile"
    ReadRegStr $0 HKCU "${CLASSES_KEY}\.rcf" ""
    ${If} $0 == "VandrelCommandFile"
      DeleteRegKey HKCU "${CLASSES_KEY}\.rcf"
    ${EndIf}
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)' ; SHCNE_ASSOCCHANGED
  ${EndIf}

  ReadRegStr $0 HKCU "${SETTINGS_KEY}" "VandrelLocation"
  ${If} $0 == "$INSTDIR\${PROGRAM}"
    DeleteRegValue HKCU "${SETTINGS_KEY}" "VandrelLocation"
  ${EndIf}
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.Also remove my shortcuts, notes and settings" UnSecUserData
  Delete "${DATA_FOLDER}\commands.xml"
  Delete "${DATA_FOLDER}\commands.xml.bak"
  Delete "${DATA_FOLDER}\commands.xml.*.tmp" ; what a save cut short leaves
  Delete "${DATA_FOLDER}\commands.xml.damaged-*" ; damaged copies that a restore kept aside
  Delete "${DATA_FOLDER}\commands.xml.lock"
  Delete "${DATA_FOLDER}\notes.txt"
  Delete "${DATA_FOLDER}\notes.txt.bak"
  Delete "${DATA_FOLDER}\notes.txt.*.tmp"
  Delete "${DATA_FOLDER}\notes.txt.lock"
  Delete "${DATA_FOLDER}\structure.xsd"
  RMDir "${DATA_FOLDER}"
  Delete "${LOG_FOLDER}\Vandrel.log"
  Delete "${LOG_FOLDER}\Vandrel.log.1"
  Delete "${LOG_FOLDER}\locks\*.lock" ; left by a kill mid-save on a system that does not delete them
  RMDir "${LOG_FOLDER}\locks"
  Delete "${LOG_FOLDER}\sync\commands.xml" ; the base of the next merge
  Delete "${LOG_FOLDER}\sync\merged copies\*" ; the sync programs' conflict copies, once merged
  RMDir "${LOG_FOLDER}\sync\merged copies"
  RMDir "${LOG_FOLDER}\sync"
  Delete "${LOG_FOLDER}\history.txt"
  Delete "${LOG_FOLDER}\history.txt.*.tmp" ; what a save cut short leaves
  RMDir "${LOG_FOLDER}"
  DeleteRegKey HKCU "${SETTINGS_KEY}"
SectionEnd
