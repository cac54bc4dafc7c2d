; The Windows setup program of radioprog, made by scripts/windows package with NSIS:
;   makensis -DVERSION=0.1.0 -DSOURCE=<folder of the portable build> -DFILELIST=<its file list>
;            -DOUTFILE=<setup.exe> radioprog.nsi
; It installs for the user alone or for every user of the machine (an administrator chooses; /S
; installs silently, /AllUsers or /CurrentUser choose without asking), adds Start-menu entries and an
; entry in Windows' list of programs. The uninstaller removes what it installed and nothing else:
; plans, settings, backups and the image folder of each user stay.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!ifndef VERSION | SOURCE | FILELIST | OUTFILE
  !error "VERSION, SOURCE, FILELIST and OUTFILE must be given with -D"
!endif

!define PRODUCT "radioprog"
!define PUBLISHER "The radioprog developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define SETTINGS_KEY "Software\${PRODUCT}\Setup"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

; The Properties of setup.exe.
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) ${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"

; For one user (in the user's own programs folder) or for all (in Program Files); an administrator
; is asked, anyone else installs for themselves. The choice is remembered for updates and the
; uninstaller.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallFolder"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!include MultiUser.nsh
!include MUI2.nsh

!define MUI_ICON "${SOURCE}\radioprog.ico"
!define MUI_UNICON "${SOURCE}\radioprog.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\radioprog.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; What the program consists of: the macros ProgramFiles and ProgramFolders, listed by the script
; from the folder it packed, so that the uninstaller removes exactly that. A user's or a dealer's
; files put beside the program (an "image" folder) stay.
!include "${FILELIST}"
!macro InstallOne name
  File "/oname=${name}" "${SOURCE}\${name}"
!macroend
!macro RemoveOne name
  Delete "$INSTDIR\${name}"
!macroend
!macro MakeFolder name
  CreateDirectory "$INSTDIR\${name}"
!macroend
!macro RemoveFolder name
  RMDir "$INSTDIR\${name}"
!macroend

Section "radioprog" Main
  SectionIn RO
  SetOutPath "$INSTDIR"
  !insertmacro ProgramFolders MakeFolder
  !insertmacro ProgramFiles InstallOne
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\radioprog.lnk" "$INSTDIR\radioprog.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\Uninstall radioprog.lnk" "$INSTDIR\uninstall.exe" "/$MultiUser.InstallMode"

  ; SHCTX: the machine's list for an install for all users, the user's own otherwise.
  WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallFolder" "$INSTDIR"
  WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} ${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\radioprog.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  !insertmacro ProgramFiles RemoveOne
  Delete "$INSTDIR\uninstall.exe"
  ; Only empty folders go: anything a user put there stays.
  !insertmacro ProgramFolders RemoveFolder
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${PRODUCT}\radioprog.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\Uninstall radioprog.lnk"
  RMDir "$SMPROGRAMS\${PRODUCT}"

  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  DeleteRegKey SHCTX "${SETTINGS_KEY}"
  ; The program's own settings (language, recent files, window places) under Software\radioprog
  ; belong to the user and stay, like the plans and the image folder in AppData.
  DeleteRegKey /ifempty SHCTX "Software\${PRODUCT}"
SectionEnd
