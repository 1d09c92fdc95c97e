# End-to-end case for a commands.xml that another program writes slowly, as a sync program writes a
# large file in place. Uses the helpers of cases.sh and cases-datafolder.sh.

# A sync program writes a commands.xml of 3,000 shortcuts into the file in twelve steps, 0.3 s apart:
# every step is a change in the folder, and none of the half-written files is read and told as broken.
# Once the file is whole, its last word works in the bar.
case_file_written_in_steps() {
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\doc.vtest' '' doc)"
  local whole=$E2E_DIR/whole.xml i
  {
    printf '<?xml version="1.0" ?>\r\n<vandel>'
    for i in $(seq 1 3000); do _shortcut "C:\\e2e\\doc$i.vtest" '' "doc$i"; done
    _shortcut 'C:\e2e\ShellLog.exe' '--synced' synced
    printf '</vandel>\r\n'
  } >"$whole"
  e2e_start_vandel_closed
  local size steps=12 step chunk
  size=$(stat -c %s "$whole")
  chunk=$(((size + steps - 1) / steps))
  # In place, as such a program writes: the file is emptied, then grows.
  : >"$E2E_DATA/commands.xml"
  for step in $(seq 0 $((steps - 1))); do
    tail -c +$((step * chunk + 1)) "$whole" | head -c "$chunk" >>"$E2E_DATA/commands.xml"
    sleep 0.3
  done
  cmp -s "$whole" "$E2E_DATA/commands.xml" || e2e_fail "the file was not written whole"
  sleep 1
  e2e_run_line synced
  e2e_wait "the last word of the written file to open its target" _e2e_log_has "\"$E2E_SHELLLOG\" --synced"
  e2e_shot after-steps >/dev/null
  [ "$(_boxes_shown)" = 0 ] || e2e_fail "a half-written file was told: $(_box_text)"
  cmp -s "$whole" "$E2E_DATA/commands.xml" || e2e_fail "commands.xml was written over"
}
