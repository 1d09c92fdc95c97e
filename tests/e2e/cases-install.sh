# The per-user installer, its uninstaller and the portable zip (tools/make-dist), in the prefix of a case.

INSTALL_PACKAGES=${INSTALL_PACKAGES:-$E2E_BUILD/packages}
INSTALL_SETUP=$INSTALL_PACKAGES/Vandrel-1.001-setup.exe
INSTALL_ZIP=$INSTALL_PACKAGES/Vandrel-1.001-portable.zip
INSTALLED_PROGRAM='C:\users\'"$(id -un)"'\AppData\Local\Programs\Vandrel\Vandel.exe'
UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vandrel'
INSTALL_RUN_KEY='HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion\Run'
INSTALL_CLASSES='HKCU\Software\Classes'

_installed_dir() { echo "$E2E_C/users/$(id -un)/AppData/Local/Programs/Vandrel"; }
_start_menu_link() { echo "$E2E_C/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vandrel.lnk"; }

# _setup ARG...: run the installer to its end; its exit code.
_setup() {
  [ "$INSTALL_SETUP" -nt "$VANDREL_DIST/Vandel.exe" ] || e2e_fail "no $INSTALL_SETUP as new as dist/: run make dist"
  timeout 120 wine "$INSTALL_SETUP" "$@" >>"$E2E_DIR/setup.out" 2>&1
}

# The files of dist/ and the uninstaller in the program folder, the shortcut, the entry in the list of
# installed programs, and the Run value the program's own "\+" writes.
_check_installed() {
  local dir f
  dir=$(_installed_dir)
  while read -r f; do
    cmp -s "$VANDREL_DIST/$f" "$dir/$f" || e2e_fail "installed ${f#./} differs from dist/"
  done < <(cd "$VANDREL_DIST" && find . -type f)
  e2e_check "the uninstaller" test -s "$dir/Uninstall.exe"
  e2e_check "the Start-menu shortcut" test -s "$(_start_menu_link)"
  local value want
  while IFS='|' read -r value want; do
    e2e_check "$value = $want" e2e_reg_is "$UNINSTALL_KEY" "$value" "$want"
  done <<EOF2
DisplayName|Vandrel
DisplayVersion|1.001
Publisher|Vandrel
DisplayIcon|$INSTALLED_PROGRAM,0
UninstallString|"${INSTALLED_PROGRAM%\\*}\\Uninstall.exe"
QuietUninstallString|"${INSTALLED_PROGRAM%\\*}\\Uninstall.exe" /S
EOF2
  local size
  size=$(e2e_reg_query "$UNINSTALL_KEY" /v EstimatedSize | awk '$2 == "REG_DWORD" { print $3 }')
  [ -n "$size" ] && [ $((size)) -ge $(($(stat -c %s "$VANDREL_DIST/Vandel.exe") / 1024)) ] ||
    e2e_fail "EstimatedSize ${size:-missing} KB, smaller than the program"
  e2e_check "Run value" e2e_reg_is "$INSTALL_RUN_KEY" Vandrel "$INSTALLED_PROGRAM"
}

case_install_silent() {
  _setup /S || e2e_fail "the silent install failed ($?)"
  _check_installed

  # Started from where it was installed, with the user's shortcuts.
  E2E_PROGRAM=$INSTALLED_PROGRAM
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\doc.vtest' '' doc)"
  e2e_start_vandel_closed
  e2e_run_line doc
  e2e_wait_opened 'C:\e2e\doc.vtest'
}

case_install_without_logon_start() {
  e2e_reg_set "$INSTALL_RUN_KEY" Vandrel "$INSTALLED_PROGRAM"
  # Unticked on the components page: an earlier copy here that does not start at logon.
  e2e_reg_set "$SETTINGS" VandrelLocation "$INSTALLED_PROGRAM"
  wine reg delete "$INSTALL_RUN_KEY" /v Vandrel /f >/dev/null 2>&1
  _setup /S || e2e_fail "the silent install failed ($?)"
  e2e_check "no Run value" e2e_reg_absent "$INSTALL_RUN_KEY" Vandrel
  # The first start from there does not enrol it either.
  E2E_PROGRAM=$INSTALLED_PROGRAM
  e2e_start_vandel_closed
  e2e_sentinel
  e2e_check "still no Run value" e2e_reg_absent "$INSTALL_RUN_KEY" Vandrel
}

case_uninstall_silent() {
  _setup /S || e2e_fail "the silent install failed ($?)"
  E2E_PROGRAM=$INSTALLED_PROGRAM
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\doc.vtest' '' doc)"
  printf 'an older list\r\n' >"$E2E_DATA/commands.xml.bak"
  # A run writes the .rcf file type; "\x" ends it.
  e2e_start_vandel_closed
  e2e_wait "the .rcf file type" e2e_reg "$INSTALL_CLASSES\\VandrelCommandFile\\Shell\\Open\\Command" "" >/dev/null
  e2e_hotkey_opens
  e2e_type '\x'
  e2e_key Return
  e2e_wait "the program to end" eval '! e2e_vandel_running'
  local data_before
  data_before=$(cd "$E2E_DATA" && sha1sum commands.xml commands.xml.bak notes.txt structure.xsd)

  # The uninstaller runs from a copy of itself in the temporary folder: wait for its work to show.
  timeout 60 wine "$(_installed_dir)/Uninstall.exe" /S >>"$E2E_DIR/setup.out" 2>&1 || e2e_fail "the silent uninstall failed"
  e2e_wait "the program folder removed" eval '! test -e "$(_installed_dir)"'
  e2e_wait "the list entry removed" e2e_reg_absent "$UNINSTALL_KEY" DisplayName
  e2e_check "the Start-menu shortcut removed" eval '! test -e "$(_start_menu_link)"'
  e2e_check "the Run value removed" e2e_reg_absent "$INSTALL_RUN_KEY" Vandrel
  e2e_check "the .rcf type removed" e2e_reg_key_absent "$INSTALL_CLASSES\\VandrelCommandFile"
  e2e_check "the .rcf extension removed" e2e_reg_key_absent "$INSTALL_CLASSES\\.rcf"
  e2e_check "the program's location forgotten" e2e_reg_absent "$SETTINGS" VandrelLocation
  e2e_check "the user's hot key kept" e2e_reg_is "$SETTINGS" VandrelHotKey ctrl+alt+r
  [ "$(cd "$E2E_DATA" && sha1sum commands.xml commands.xml.bak notes.txt structure.xsd)" = "$data_before" ] ||
    e2e_fail "the user's data changed"
}

# Everything the portable zip holds sits in one folder, Vandrel, and is dist/ as it is; started from
# a folder of its own, the program runs.
case_portable_zip() {
  [ "$INSTALL_ZIP" -nt "$VANDREL_DIST/Vandel.exe" ] || e2e_fail "no $INSTALL_ZIP as new as dist/: run make dist"
  local listed shipped
  listed=$(unzip -Z1 "$INSTALL_ZIP" | grep -v '/$' | LC_ALL=C sort)
  shipped=$(cd "$VANDREL_DIST" && find . -type f | sed 's|^\./|Vandrel/|' | LC_ALL=C sort)
  [ "$listed" = "$shipped" ] || e2e_fail "the zip holds $(echo $listed), dist/ $(echo $shipped)"
  mkdir -p "$E2E_C/Tools"
  unzip -q "$INSTALL_ZIP" -d "$E2E_C/Tools"
  local f
  for f in $shipped; do cmp -s "$VANDREL_DIST/${f#Vandrel/}" "$E2E_C/Tools/$f" || e2e_fail "$f differs from dist/"; done
  E2E_PROGRAM='C:\Tools\Vandrel\Vandel.exe'
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\doc.vtest' '' doc)"
  e2e_start_vandel_closed
  e2e_run_line doc
  e2e_wait_opened 'C:\e2e\doc.vtest'
}

# Ticked on the uninstaller's page, the box removes the program's own files from the data folder, its
# log, the bar's history and its settings; a file of the user's own there stays, and with it the folder.
case_uninstall_removing_data() {
  _setup /S || e2e_fail "the silent install failed ($?)"
  E2E_PROGRAM=$INSTALLED_PROGRAM
  _settings_of_an_earlier_run
  printf 'an older list\r\n' >"$E2E_DATA/commands.xml.bak"
  printf '<vandel/>' >"$E2E_DATA/commands.xml.0123456789abcdef.tmp"
  printf '<vandel><sh' >"$E2E_DATA/commands.xml.damaged-20270104-120000"
  printf 'older notes\r\n' >"$E2E_DATA/notes.txt.bak"
  printf 'notes cut short' >"$E2E_DATA/notes.txt.0123456789abcdef.tmp"
  echo "the user's own file" >"$E2E_DATA/export.xml"
  local log_folder=$E2E_C/users/$(id -un)/AppData/Local/Vandrel1.0
  mkdir -p "$log_folder"
  printf 'a line\r\n' | tee "$log_folder/Vandrel.log" >"$log_folder/Vandrel.log.1"
  mkdir -p "$log_folder/locks" "$log_folder/sync/merged copies"
  : >"$log_folder/locks/commands.xml.0123456789abcdef.lock"
  printf '<vandel/>' | tee "$log_folder/sync/commands.xml" >"$log_folder/sync/merged copies/commands.sync-conflict-20270104-120000-ABCDEF7.xml"
  printf 'g red fox\r\n' | tee "$log_folder/history.txt" >"$log_folder/history.txt.0123456789abcdef.tmp"
  wine "$(_installed_dir)/Uninstall.exe" >>"$E2E_DIR/setup.out" 2>&1 &
  _uninstaller_shown() { xdotool search --onlyvisible --name '^Vandrel 1.001 Uninstall' >/dev/null 2>&1; }
  e2e_wait "the uninstaller" _uninstaller_shown
  # The list of parts has the focus on its first line: the box is the next one.
  e2e_key Down space
  e2e_shot ticked >/dev/null
  e2e_key Return
  e2e_wait "the program folder removed" eval '! test -e "$(_installed_dir)"'
  # The settings go last, after the data files.
  e2e_wait "the settings removed" e2e_reg_key_absent "$SETTINGS"
  local f
  for f in commands.xml commands.xml.bak commands.xml.0123456789abcdef.tmp commands.xml.damaged-20270104-120000 \
    notes.txt notes.txt.bak notes.txt.0123456789abcdef.tmp structure.xsd; do
    [ -e "$E2E_DATA/$f" ] && e2e_fail "$f is still there"
  done
  e2e_check "the user's own file kept" test -s "$E2E_DATA/export.xml"
  e2e_check "the log's folder is still there" test ! -e "$log_folder"
}

# Installed over a running copy: the installer asks it to end with a second start's "\x", waits for it,
# then replaces the files; the user's data stays as it was.
case_upgrade_while_running() {
  _setup /S || e2e_fail "the first install failed ($?)"
  E2E_PROGRAM=$INSTALLED_PROGRAM
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\doc.vtest' '' doc)"
  e2e_start_vandel_closed
  local running=$E2E_VANDEL_PID data_before
  data_before=$(cd "$E2E_DATA" && sha1sum commands.xml notes.txt structure.xsd)
  echo "an older schema" >"$(_installed_dir)/structure.xsd"
  _setup /S || e2e_fail "the upgrade failed ($?)"
  kill -0 "$running" 2>/dev/null && e2e_fail "the running copy was not asked to end"
  _check_installed
  [ "$(cd "$E2E_DATA" && sha1sum commands.xml notes.txt structure.xsd)" = "$data_before" ] ||
    e2e_fail "the user's data changed"
  # The new copy starts from there with the user's shortcuts.
  e2e_start_vandel_closed
  e2e_run_line doc
  e2e_wait_opened 'C:\e2e\doc.vtest'
}

# Into a folder with a blank the Run value is quoted, as the program's own "\+" writes it (unquoted, the
# system would run "C:\My.exe" when there is one), while VandrelLocation is the path as it is. The
# program's first start from there finds itself enrolled as the installer left it; an upgrade
# recognises the quoted value as this copy's and keeps the start at logon; the uninstaller removes it.
case_install_into_folder_with_blank() {
  local folder='C:\My Tools\Vandrel'
  local program="$folder\\Vandel.exe"
  local installed=$E2E_C/My\ Tools/Vandrel
  # "/D=" must come last and unquoted, so the command line goes through cmd as it is.
  _setup_into() { timeout 120 wine cmd /c "$(winepath -w "$INSTALL_SETUP") /S /D=$folder" >>"$E2E_DIR/setup.out" 2>&1; }
  _setup_into || e2e_fail "the silent install failed ($?)"
  e2e_check "installed into the folder" test -s "$installed/Vandel.exe"
  e2e_check "quoted Run value" e2e_reg_is "$INSTALL_RUN_KEY" Vandrel "\"$program\""

  E2E_PROGRAM=$program
  e2e_start_vandel
  e2e_wait "VandrelLocation" e2e_reg_is "$SETTINGS" VandrelLocation "$program"
  e2e_wait "the .rcf file type" e2e_reg "$INSTALL_CLASSES\\VandrelCommandFile\\Shell\\Open\\Command" "" >/dev/null
  e2e_check "the program's Run value the installer's" e2e_reg_is "$INSTALL_RUN_KEY" Vandrel "\"$program\""

  _setup_into || e2e_fail "the upgrade failed ($?)"
  e2e_check "the upgrade keeps the Run value" e2e_reg_is "$INSTALL_RUN_KEY" Vandrel "\"$program\""

  timeout 60 wine "$installed/Uninstall.exe" /S >>"$E2E_DIR/setup.out" 2>&1 || e2e_fail "the silent uninstall failed"
  e2e_wait "the program folder removed" eval '! test -e "$installed"'
  e2e_wait "the list entry removed" e2e_reg_absent "$UNINSTALL_KEY" DisplayName
  e2e_check "the Run value removed" e2e_reg_absent "$INSTALL_RUN_KEY" Vandrel
  e2e_check "the program's location forgotten" e2e_reg_absent "$SETTINGS" VandrelLocation
}
