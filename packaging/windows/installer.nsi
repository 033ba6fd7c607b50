; The Windows installer: the programs, their manuals, the README and the
; licences into a folder the user picks, the folder on the user's PATH if
; they want it, and an uninstaller. Built by makensis for the amd64-unicode
; target from the files `cmake --install` puts in STAGING:
;   makensis "-XTarget amd64-unicode" -DVERSION=1.2.0 -DSTAGING=dir -DLISTING=file
;            -DOUTFILE=setup.exe installer.nsi
; LISTING is the uninstaller's list of the staged files to delete.
; `setup.exe /S /D=C:\Some\Folder` installs without a question, PATH included.
Unicode true
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "StrFunc.nsh"
!include "WinMessages.nsh"
${StrStr}
${UnStrRep}

!ifndef VERSION | STAGING | LISTING | OUTFILE
  !error "VERSION, STAGING, LISTING and OUTFILE must be defined"
!endif

Name "console-programs ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\console-programs"
InstallDirRegKey HKCU "Software\console-programs" "InstallDir"
; Everything goes to the user's own folders and registry: no administrator.
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\console-programs"
!define ENVIRONMENT_KEY "Environment"

!insertmacro MUI_PAGE_LICENSE "${STAGING}/LICENSE"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

Section "The programs, their manuals and the licences" SectionPrograms
  SectionIn RO
  SetOutPath "$INSTDIR"
  File /r "${STAGING}/*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKCU "Software\console-programs" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "console-programs ${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The folder goes at the end of the user's own PATH, once; the uninstaller
; takes out exactly what was put in, whatever else the user added since.
Section "Add the folder to my PATH" SectionPath
  ReadRegStr $0 HKCU "${ENVIRONMENT_KEY}" "Path"
  ${StrStr} $1 ";$0;" ";$INSTDIR;"
  ${If} $1 == ""
    ${If} $0 == ""
      StrCpy $0 "$INSTDIR"
    ${Else}
      StrCpy $0 "$0;$INSTDIR"
    ${EndIf}
    WriteRegExpandStr HKCU "${ENVIRONMENT_KEY}" "Path" "$0"
    WriteRegStr HKCU "Software\console-programs" "OnPath" "1"
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=2000
  ${EndIf}
SectionEnd

LangString DescriptionPrograms ${LANG_ENGLISH} "termplan, termplan-view, twinserve, listmeet and heapmerge, with their manuals, the README and the licences."
LangString DescriptionPrograms ${LANG_SIMPCHINESE} "termplan、termplan-view、twinserve、listmeet 和 heapmerge，以及它们的手册、README 和许可证。"
LangString DescriptionPath ${LANG_ENGLISH} "Lets a console run the programs by name, from any folder."
LangString DescriptionPath ${LANG_SIMPCHINESE} "在任何文件夹的命令行中都可以直接用名字运行这些程序。"
!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionPrograms} $(DescriptionPrograms)
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionPath} $(DescriptionPath)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Section "Uninstall"
  ReadRegStr $2 HKCU "Software\console-programs" "OnPath"
  ${If} $2 == "1"
    ReadRegStr $0 HKCU "${ENVIRONMENT_KEY}" "Path"
    ; Bracketed by separators, so that only the whole entry matches.
    ${UnStrRep} $1 ";$0;" ";$INSTDIR;" ";"
    StrCpy $1 $1 "" 1
    StrCpy $1 $1 -1
    ${If} $1 == ""
      DeleteRegValue HKCU "${ENVIRONMENT_KEY}" "Path"
    ${Else}
      WriteRegExpandStr HKCU "${ENVIRONMENT_KEY}" "Path" "$1"
    ${EndIf}
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=2000
  ${EndIf}
  !include "${LISTING}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\console-programs"
SectionEnd
