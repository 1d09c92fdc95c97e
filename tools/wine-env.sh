# Sourced by every script that runs a Windows program here: the private Wine prefix, a display, and the
# settings that keep Wine quiet and deterministic. Never touches ~/.wine.
#
#   VANDREL_BUILD       build folder (default: <repo>/build)
#   wine_env_init       export WINEPREFIX etc.; create the template prefix once
#   wine_test_prefix    use the Windows-side suite's own prefix, made from the template once
#   wine_fresh_prefix D [T]  copy the template prefix (or prefix T) to D and use it (clean registry and files
#                       per run)
#   wine_ensure_display start Xvfb on a free display when $DISPLAY is unset; stopped by wine_env_cleanup
#   wine_private_display start an Xvfb of our own even when $DISPLAY is set, so that runs side by side each
#                       have their own focus and hot keys; stopped by wine_env_cleanup
#   wine_env_cleanup    end the prefix's wineserver and any Xvfb we started

VANDREL_ROOT=${VANDREL_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
VANDREL_BUILD=${VANDREL_BUILD:-$VANDREL_ROOT/build}
# No Mono/Gecko prompts; no menu entries or file associations written into the host's home folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEDEBUG=${WINEDEBUG:--all}
export WINEARCH=win64
VANDREL_TEMPLATE_PREFIX=$VANDREL_BUILD/wine/template
# Raise when _wine_setup_prefix changes, so that existing templates are made again.
VANDREL_TEMPLATE_VERSION=3

_wine_setup_prefix() {
  local prefix=$1
  WINEPREFIX=$prefix wineboot -i >/dev/null 2>&1
  # Realistic text widths: Arial is drawn with the metric-compatible Liberation Sans.
  WINEPREFIX=$prefix wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1
  # A crashing program must end with its exception code, as on Windows without a debugger: Wine's default
  # debugger ends it with exit code 0, which would pass a crashed test. A debugger that cannot start does.
  WINEPREFIX=$prefix wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d 'no-debugger' /f >/dev/null 2>&1
  WINEPREFIX=$prefix wineserver -w
}

_wine_template_ready() {
  [ "$(cat "$VANDREL_TEMPLATE_PREFIX/.ready" 2>/dev/null)" = "$VANDREL_TEMPLATE_VERSION" ]
}

wine_env_init() {
  mkdir -p "$VANDREL_BUILD/wine"
  if ! _wine_template_ready; then
    (
      # One creator at a time: parallel test processes may all arrive here on a fresh build.
      exec 9>"$VANDREL_BUILD/wine/.lock"
      flock 9
      if ! _wine_template_ready; then
        rm -rf "$VANDREL_TEMPLATE_PREFIX"
        _wine_setup_prefix "$VANDREL_TEMPLATE_PREFIX"
        echo "$VANDREL_TEMPLATE_VERSION" >"$VANDREL_TEMPLATE_PREFIX/.ready"
      fi
    )
  fi
  export WINEPREFIX=$VANDREL_TEMPLATE_PREFIX
}

# The Windows-side suite shares one prefix of its own, so that nothing it writes reaches the template that
# end-to-end runs copy. tools/test-all removes it before each run.
wine_test_prefix() {
  wine_env_init
  local dir=$VANDREL_BUILD/wine/windows-tests
  if [ ! -f "$dir/.ready" ]; then
    (
      exec 9>"$VANDREL_BUILD/wine/.test-lock"
      flock 9
      if [ ! -f "$dir/.ready" ]; then
        wine_fresh_prefix "$dir"
        touch "$dir/.ready"
      fi
    )
  fi
  export WINEPREFIX=$dir
}

wine_fresh_prefix() {
  local dir=$1 template=${2:-$VANDREL_TEMPLATE_PREFIX}
  wine_env_init
  rm -rf "$dir"
  mkdir -p "$(dirname "$dir")"
  cp -a "$template" "$dir"
  rm -f "$dir/.ready"
  export WINEPREFIX=$dir
}

_vandrel_xvfb_pid=
wine_ensure_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  wine_private_display
}

wine_private_display() {
  # One start at a time on the whole machine, so that runs side by side (from other checkouts too) never
  # pick the same number; our numbers start above those of any desktop session.
  local n i
  exec 8>"${TMPDIR:-/tmp}/vandrel-display.lock"
  flock 8
  for n in $(seq 150 399); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 8>&- &
    _vandrel_xvfb_pid=$!
    for i in $(seq 1 100); do
      if [ -e "/tmp/.X11-unix/X$n" ]; then
        export DISPLAY=":$n"
        exec 8>&-
        return 0
      fi
      kill -0 "$_vandrel_xvfb_pid" 2>/dev/null || break
      sleep 0.05
    done
    kill "$_vandrel_xvfb_pid" 2>/dev/null
    _vandrel_xvfb_pid=
  done
  exec 8>&-
  echo "wine-env: could not start Xvfb" >&2
  return 1
}

wine_env_cleanup() {
  # Wait for the server to be gone: a prefix made later may get the same inode, and with it the same
  # server socket, which must not lead to a server still shutting down.
  [ -n "${WINEPREFIX:-}" ] && { wineserver -k; wineserver -w; } >/dev/null 2>&1
  if [ -n "$_vandrel_xvfb_pid" ]; then
    kill "$_vandrel_xvfb_pid" 2>/dev/null
    wait "$_vandrel_xvfb_pid" 2>/dev/null
    _vandrel_xvfb_pid=
  fi
  return 0
}
