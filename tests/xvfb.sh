# Sourced by the scripts that run the real game under Xvfb.
#
# kz_start_x WORK WxH: a bare X server (no window manager) on a display number
# it finds free itself, so that two servers never meet on one number, whatever
# else runs on the machine; sets xpid and exports DISPLAY once it answers.
# The file WORK/xvfb-display carries the number.
# -noreset: left to itself the server resets each time its last client leaves
# (the xdpyinfo below, every xdotool call), and a client that connects during
# the reset is refused; on a loaded machine that is the game's own first
# connection, and SDL then falls back to a driver with no window.
kz_start_x() {
  local file="$1/xvfb-display"
  : >"$file"
  Xvfb -displayfd 3 -screen 0 "$2x24" -nolisten tcp -noreset 3>"$file" >/dev/null 2>&1 &
  xpid=$!
  for _ in $(seq 300); do [ -s "$file" ] && break; sleep 0.1; done
  if [ ! -s "$file" ]; then
    echo "Xvfb $2 did not start"
    exit 1
  fi
  export DISPLAY=":$(head -n1 "$file")"
  for _ in $(seq 300); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "Xvfb $2 on $DISPLAY did not answer within 30 s"
  exit 1
}
