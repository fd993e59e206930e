; The installer of カルテノ for Windows (Debian's nsis: makensis), made by
; scripts/package-windows from the portable folder:
;   makensis -INPUTCHARSET UTF8 -DVERSION=0.1.0 -DSTAGE=folder -DFILELIST=files.nsh -DOUTFILE=setup.exe installer.nsi
; FILELIST: the uninstaller's Delete and RMDir lines for the files and folders of STAGE.
; A per-user install without administrator rights under
; %LOCALAPPDATA%\Programs\karteno, the Start-menu entry カルテノ, .ktn files
; opened by karteno.exe with its icon (HKCU\Software\Classes), and the
; uninstaller in the system's list of apps. /S installs and uninstalls
; silently. The per-user folder %APPDATA%\karteno (the reference files the
; data editor changed) is left alone.
; A 64-bit installer for the 64-bit program (NSIS's amd64 stubs): it runs
; where the program runs, without the 32-bit subsystem.
Target amd64-unicode
!include "MUI2.nsh"

!define PRODUCT "カルテノ"
!define PROGID "Karteno.Project"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\karteno"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\karteno"
InstallDirRegKey HKCU "Software\karteno" "InstallFolder"
SetCompressor /SOLID lzma
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1041 "FileDescription" "${PRODUCT} セットアップ"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "CompanyName" "Karteno"
VIAddVersionKey /LANG=1041 "LegalCopyright" "Karteno"

!define MUI_ICON "${STAGE}\karteno.ico"
!define MUI_UNICON "${STAGE}\karteno.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\karteno.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

Section "${PRODUCT}"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    WriteRegStr HKCU "Software\karteno" "InstallFolder" "$INSTDIR"

    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\karteno.exe" "" "$INSTDIR\karteno.exe" 0

    WriteRegStr HKCU "Software\Classes\.ktn" "" "${PROGID}"
    WriteRegStr HKCU "Software\Classes\${PROGID}" "" "${PRODUCT} プロジェクト"
    WriteRegStr HKCU "Software\Classes\${PROGID}\DefaultIcon" "" '"$INSTDIR\karteno.exe",0'
    WriteRegStr HKCU "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\karteno.exe" "%1"'

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Karteno"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\karteno.exe",0'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; SHCNE_ASSOCCHANGED: Explorer shows the new association and icon.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey HKCU "Software\Classes\${PROGID}"
    ReadRegStr $0 HKCU "Software\Classes\.ktn" ""
    StrCmp $0 "${PROGID}" 0 +2
        DeleteRegKey HKCU "Software\Classes\.ktn"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\karteno"
    ; The installed files one by one, then the folders if they are empty:
    ; what else lies in the folder chosen for the install stays.
    !include "${FILELIST}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
