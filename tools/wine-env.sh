# Sourced by every script that runs a Windows program here: the private Wine prefix, a display, and the
# settings that keep Wine quiet and deterministic. Never touches ~/.wine.
#
#   VANDREL_BUILD       build folder (default: <repo>/build)
#   wine_env_init       export WINEPREFIX etc.; create the template prefix once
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

_wine_setup_prefix() {
  local prefix=$1
  WINEPREFIX=$prefix wineboot -i >/dev/null 2>&1
  # Realistic text widths: Arial is drawn with the metric-compatible Liberation Sans.
  WINEPREFIX=$prefix wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1
  WINEPREFIX=$prefix wineserver -w
}

wine_env_init() {
  mkdir -p "$VANDREL_BUILD/wine"
  if [ ! -f "$VANDREL_TEMPLATE_PREFIX/.ready" ]; then
    (
      # One creator at a time: parallel test processes may all arrive here on a fresh build.
      exec 9>"$VANDREL_BUILD/wine/.lock"
      flock 9
      if [ ! -f "$VANDREL_TEMPLATE_PREFIX/.ready" ]; then
        rm -rf "$VANDREL_TEMPLATE_PREFIX"
        _wine_setup_prefix "$VANDREL_TEMPLATE_PREFIX"
        touch "$VANDREL_TEMPLATE_PREFIX/.ready"
      fi
    )
  fi
  export WINEPREFIX=$VANDREL_TEMPLATE_PREFIX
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
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    _vandrel_xvfb_pid=$!
    local i
    for i in $(seq 1 50); do
      [ -e "/tmp/.X11-unix/X$n" ] && { export DISPLAY=":$n"; return 0; }
      kill -0 "$_vandrel_xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$_vandrel_xvfb_pid" 2>/dev/null
    _vandrel_xvfb_pid=
  done
  echo "wine-env: could not start Xvfb" >&2
  return 1
}

wine_private_display() {
  # Xvfb picks a free display itself and writes its number once it accepts clients: no race between
  # runs that start at the same moment.
  local number_file i
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  _vandrel_xvfb_pid=$!
  for i in $(seq 1 100); do
    if [ -s "$number_file" ]; then
      export DISPLAY=":$(head -n 1 "$number_file")"
      rm -f "$number_file"
      return 0
    fi
    kill -0 "$_vandrel_xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$number_file"
  kill "$_vandrel_xvfb_pid" 2>/dev/null
  _vandrel_xvfb_pid=
  echo "wine-env: could not start Xvfb" >&2
  return 1
}

wine_env_cleanup() {
  [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1
  if [ -n "$_vandrel_xvfb_pid" ]; then
    kill "$_vandrel_xvfb_pid" 2>/dev/null
    wait "$_vandrel_xvfb_pid" 2>/dev/null
    _vandrel_xvfb_pid=
  fi
  return 0
}
