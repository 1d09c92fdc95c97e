# End-to-end case for a data folder of the user's choice (the VandrelDataFolder setting), changed from
# outside while the program runs, as a sync program changes it. Uses the helpers of the other cases
# files, on that folder.

case_data_folder_setting() {
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\ShellLog.exe' '--usual' usual)"
  local usual=$E2E_DATA usual_file
  usual_file=$(sha1sum <"$usual/commands.xml")
  e2e_reg_set "$SETTINGS" VandrelDataFolder 'C:\sync\Vandrel'
  E2E_DATA=$E2E_C/sync/Vandrel
  mkdir -p "$E2E_DATA"
  _commands_xml "$(_shortcut 'C:\e2e\ShellLog.exe' '--one' one)"
  e2e_start_vandel_closed
  e2e_run_line one
  e2e_wait "the chosen folder's shortcut to open" _e2e_log_has "\"$E2E_SHELLLOG\" --one"
  # Another machine's version arrives.
  _commands_xml "$(_shortcut 'C:\e2e\ShellLog.exe' '--one' one)$(_shortcut 'C:\e2e\ShellLog.exe' '--two' two)"
  sleep 1.5
  e2e_run_line two
  e2e_wait "the other machine's word to open its target" _e2e_log_has "\"$E2E_SHELLLOG\" --two"
  # A save made here keeps it.
  _open_page '\a'
  e2e_type 'C:\e2e'
  e2e_key Tab Tab
  e2e_type 'added'
  e2e_key Tab Return
  e2e_wait_message Vandel 'Adding succesfull.'
  e2e_key Return
  e2e_wait "the add saved in the chosen folder" _commands_has '<command>added</command>'
  e2e_check "the other machine's shortcut kept" eval '[ "$(_stored_words | tr "\n" " ")" = "one two added " ]'
  e2e_check "the notes beside it" test -f "$E2E_DATA/notes.txt"
  e2e_check "the usual folder left alone" eval '[ "$(sha1sum <"$usual/commands.xml")" = "$usual_file" ]'
  e2e_check "the setting not written" e2e_reg_is "$SETTINGS" VandrelDataFolder 'C:\sync\Vandrel'
}
