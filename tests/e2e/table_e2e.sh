#!/usr/bin/env bash
# Drives the real program the way a person would, in a private X server with a window manager:
# splash, a key and Return at once (the chooser plays Klondike, which the settings name), Ctrl+A,
# Ctrl+U, F9, stock presses, a drag, Ctrl+Z, the game and session statistics, Ctrl+P and Play,
# F12, Log Statistics from the menu, F2, the dialogs' owner and actions, close by the window
# manager; then checks "fav.dat" and the three lost lines in the player's score file. A
# screenshot is taken after every step into SHOTS (default: a folder beside this run). Every
# step waits for what the next one needs (a window shown or gone, the keyboard, the table at
# rest, a title, a file's lines), each wait with a bound; nothing waits a fixed time but the
# pause that lets the read-out tick while a menu is open.
# usage: table_e2e.sh PROGRAM [SHOTS]
set -euo pipefail
program=${1:?usage: table_e2e.sh PROGRAM [SHOTS]}
shots=${2:-$PWD/e2e-shots}
mkdir -p "$shots"
rm -f "$shots"/*.png
for tool in Xvfb openbox xdotool xprop import convert; do
  command -v $tool >/dev/null || { echo "missing $tool (tools/packages.txt)"; exit 1; }
done

tmp=$(mktemp -d)
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/tablewindow.sh"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  kill "${wpid:-}" "${xpid:-}" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
start_xsession
printf '[Data]\nLastGName=Klondike\n' >"$XDG_CONFIG_HOME/Quorin/Deckmoor 2004 11.0.conf"
# A second player with a small score file, for the high scores after the deal.
printf '[Users]\n1=Player1\n2=Ada\n100=Player1\n' >>"$XDG_CONFIG_HOME/Quorin/Deckmoor 2004 11.0.conf"
mkdir -p "$XDG_DATA_HOME/Quorin/Deckmoor 2004 11.0"
printf '"2026-12-01 10:00:00","Klondike",482,412,187,26,1\r\n"2026-12-02 11:30:00","Spider","778",905,240,-104,0\r\n' \
  >"$XDG_DATA_HOME/Quorin/Deckmoor 2004 11.0/Ada.sre"

step=0
shot() {
  step=$((step + 1))
  import -window root "$shots/$(printf %02d $step)-$1.png"
}
fail() {
  echo "FAIL: $*"
  shot failure || true
  exit 1
}
score_lines_are() {
  local f
  f=$(find "$XDG_DATA_HOME" -name 'Player1.sre' | head -n1)
  [ "$([ -n "$f" ] && wc -l <"$f" || echo 0)" = "$1" ]
}

"$program" >"$tmp/stdout" 2>"$tmp/stderr" &
pid=$!

# 1. The splash: a borderless window in the middle of the screen, no title; the first the
#    program maps (a slow build, such as the sanitizer tree, may take a while to get there).
end=$((SECONDS + 25))
until xdotool search --onlyvisible --pid $pid >/dev/null 2>&1; do
  kill -0 $pid 2>/dev/null || fail "the program ended at start: $(tail -n 5 "$tmp/stderr")"
  [ $SECONDS -lt $end ] || fail "no window mapped"
  sleep 0.05
done
# The first window mapped is the splash (a window of the splash type), looked for before the
# shot, which takes long on a loaded machine; the table may join it once the splash's timer has
# run out on a slow start.
splash=""
for id in $(xdotool search --onlyvisible --pid $pid 2>/dev/null); do
  xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '= _NET_WM_WINDOW_TYPE_SPLASH' && splash=$id
done
[ -n "$splash" ] || fail "the table showed before the splash was passed"
shot splash

# 2. A key on the splash, then Return at once: the chooser comes up over the table and takes the
#    keyboard as it appears (the time from the key is printed), so its Return plays the last
#    game played, which the settings name (Klondike).
caption='^Deckmoor 2004 11\.0 \[Klondike\] \[Player1\] \[[0-9]+\]$'
# The window manager names each window it focuses on the root window; the chooser is the one
# focused after the key that is neither the splash nor the table.
( xprop -root -spy _NET_ACTIVE_WINDOW | while read -r line; do echo "$(now_ms) ${line##* }"; done ) \
  >"$tmp/focus" 2>/dev/null &
spy=$!
end=$((SECONDS + 5))
until [ -s "$tmp/focus" ]; do  # its first line is the window focused now
  [ $SECONDS -lt $end ] || fail "xprop did not report the focused window"
  sleep 0.02
done
# The keys go once the splash holds the keyboard, or once it has gone by its timer (the chooser
# then takes them all); either way the chooser's Return plays.
splash_or_chooser() { focus_is "$splash" || shown '^Deckmoor 2004 11\.0$'; }
wait_for 30 splash_or_chooser || fail "the splash never held the keyboard"
t0=$(now_ms)
xdotool key space Return
win=$(wait_window "$caption" 10) || fail "the chooser's Return did not start Klondike"
echo "splash key and Return to the game started: $(($(now_ms) - t0)) ms"
pkill -P $spy 2>/dev/null || true
chooser_at=""
while read -r at id; do
  # Before the key too: the splash may have gone by its timer.
  [[ "$id" == 0x* ]] && [ "$id" != 0x0 ] || continue
  [ $((id)) -ne $((splash)) ] && [ $((id)) -ne $((win)) ] && { chooser_at=$at; break; }
done <"$tmp/focus"
[ -n "$chooser_at" ] || fail "the chooser never held the keyboard"
echo "splash key to the chooser holding the keyboard: $((chooser_at - t0)) ms (below 0: the timer ended the splash)"
settled 20 || fail "the deal did not come to rest"
shot dealt
echo "caption: $(xdotool getwindowname "$win")"
number=$(xdotool getwindowname "$win" | sed -E 's/.*\[([0-9]+)\]$/\1/')

# 3a. Ctrl+A keeps the deal as a favourite: a confirmation, and "fav.dat" holds the game and
#     the caption's number.
press_until "--window $win ctrl+a" shown '^Deckmoor 2004 11\.0$' || fail "no confirmation after Ctrl+A"
box=$(wait_window '^Deckmoor 2004 11\.0$' 30) || fail "the confirmation went away"
shot favourite-added
xdotool windowactivate --sync "$box" 2>/dev/null || true
wait_focus "$box" 30 || fail "the confirmation did not take the keyboard"
xdotool key Return
wait_gone '^Deckmoor 2004 11\.0$' 30 || fail "Return did not close the confirmation"
fav=$(find "$XDG_DATA_HOME" -name fav.dat | head -n1)
[ -n "$fav" ] && tr -d "\r" <"$fav" | grep -qx "\"Klondike\",$number" || fail "fav.dat does not hold Klondike $number"

# 3b. Ctrl+U opens the customise dialog over the table; on "Animation & Sounds" (three pages to
#     the right of the tab strip, where it opens) Space unticks "Initial Shuffle", Tab leaves the
#     list and Enter is OK, which stores that one option and none the player left as they were.
custom=$(open_by_keys ctrl+u '^Customize$') || fail "Ctrl+U opened no Customize that took the keyboard"
shot customize
xdotool key Right Right Right Tab space Tab Return
wait_gone '^Customize$' 30 || fail "Enter did not close the Customize window"
conf="$XDG_CONFIG_HOME/Quorin/Deckmoor 2004 11.0.conf"
grep -qx "SoundStart=0" "$conf" || fail "after OK the settings lack SoundStart=0"
for key in CardSpeed UndoSpeed UndoallSpeed ReplaySpeed SoundCardUp SoundWin BGIndex Fade DeckIndex; do
  grep -q "^$key=" "$conf" && fail "OK stored $key, which the player left as it was"
done
# 3b2. Customize, the Background page, Custom Color, "Colors.." (Tab to it, Enter): the colour
#      dialog is transient for Customize and offers no minimise; Escape closes it, and Escape
#      again is Customize's Cancel.
cust=$(open_by_keys ctrl+u '^Customize$') || fail "Ctrl+U opened no Customize that took the keyboard"
xdotool key ctrl+Tab Tab Home Down Down Tab Tab Return
colour=$(wait_window '^Select Color$' 30) || fail "Colors.. opened no colour dialog"
xprop -id "$colour" WM_TRANSIENT_FOR | grep -q "# $(printf '0x%x' "$cust")\$" ||
  fail "the colour dialog is not transient for Customize: $(xprop -id "$colour" WM_TRANSIENT_FOR)"
xprop -id "$colour" _NET_WM_ALLOWED_ACTIONS | grep -q MINIMIZE && fail "the colour dialog can be minimised"
shot colours
xdotool key Escape
wait_gone '^Select Color$' 30 || fail "Escape did not close the colour dialog"
xdotool key Escape
wait_gone '^Customize$' 30 || fail "Escape did not close Customize"

# 3c. F9 shows the high scores over the table, Ada's results loaded; Escape closes them.
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool key F9
high=$(wait_window '^High Score$' 30) || fail "F9 showed no High Score window"
wait_focus "$high" 30 || fail "High Score did not take the keyboard"
shot highscore
xdotool key Escape
wait_gone '^High Score$' 30 || fail "Escape did not close High Score"
# Installed: the deal's sound came from the installed module, and F1 shows the game's rules
# page from the installed help folder.
if [ -n "${E2E_INSTALLED_LIBDIR:-}" ]; then
  grep -qF "$E2E_INSTALLED_LIBDIR/libdeckmoor_sound.so" /proc/$pid/maps ||
    fail "the deal opened no installed sound module"
  xdotool key --window "$win" F1
  help=$(wait_window '^Klondike$' 30) || fail "F1 showed no rules page"
  shot rules
  xdotool windowclose "$help" 2>/dev/null || xdotool key --window "$help" alt+F4
  wait_gone '^Klondike$' 30 || fail "the rules page did not close"
  xdotool windowactivate --sync "$win" 2>/dev/null || true
fi

# Find the table surface: the first row and column of its green at the screen's middle.
settled 10 || fail "the table did not come to rest after the dialogs"
table_surface || fail "table surface not found"
echo "table surface at $left,$top"
stock_x=$((left + 279)); stock_y=$((top + 61))
waste_x=$((left + 367)); waste_y=$((top + 61))

# 4. Three presses on the stock turn three cards onto the waste, each seen on the table.
for i in 1 2 3; do
  before=$(table_picture)
  xdotool mousemove $stock_x $stock_y click 1
  changed_from 5 "$before" || fail "stock press $i turned no card"
done
shot stock

# 5. A drag: the waste card carried across the table and let go (taken or put back).
xdotool mousemove $waste_x $waste_y mousedown 1
for k in $(seq 1 12); do xdotool mousemove --sync $((waste_x + k * 20)) $((waste_y + k * 14)); done
shot dragging
xdotool mouseup 1
settled 5 || fail "the dropped card did not come to rest"
shot dropped

# 6. Ctrl+Z takes the last move back.
before=$(table_picture)
xdotool key --window "$win" ctrl+z
changed_from 5 "$before" || fail "Ctrl+Z took nothing back"
shot undone

# 6a. F4 opens the game statistics over the table; their Close button closes them. The
#     Statistics menu's "&Session Statistics" shows the running game; Esc closes it. The menu
#     is walked by keys while the read-out ticks: its title has no mnemonic, so Alt+G, right
#     to Statistics (its first item current), Down, Return; the pauses between the keys let
#     the read-out tick while the menu is open.
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool key --window "$win" F4
stat=$(wait_window '^Game Statistics$' 30) || fail "F4 opened no Game Statistics"
wait_focus "$stat" 30 || fail "Game Statistics did not take the keyboard"
shot game-statistics
xdotool mousemove --window "$stat" 496 364 click 1
wait_gone '^Game Statistics$' 30 || fail "Close left the Game Statistics open"
xdotool windowactivate --sync "$win" 2>/dev/null || true
# Keys at a person's pace; the pause with the menu open lets the read-out tick over it.
xdotool key --clearmodifiers --delay 150 alt+g Right Right Right
sleep 1.2
xdotool key --clearmodifiers Down
shot statistics-menu
xdotool key --clearmodifiers Return
sess=$(wait_window '^Session Statistics$' 30) || fail "the menu opened no Session Statistics"
wait_focus "$sess" 30 || fail "Session Statistics did not take the keyboard"
shot session-statistics
xdotool key Escape
wait_gone '^Session Statistics$' 30 || fail "Esc left the Session Statistics open"
# 6b. Ctrl+P, Play: the favourite deals the same number again; the game left is stored as lost.
# Typed through the server, as a person types: the table has the keyboard again.
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool key ctrl+p
play=$(wait_window '^Play from Favorites$' 30) || fail "no Play from Favorites after Ctrl+P"
wait_focus "$play" 30 || fail "Play from Favorites did not take the keyboard"
shot play-from-favorites
# Play is at its place in the dialog's client area; the dialog goes once the game is dealt.
xdotool mousemove --window "$play" 270 336 click 1
wait_gone '^Play from Favorites$' 30 || fail "Play left Play from Favorites open"
win=$(wait_window "^Deckmoor 2004 11\.0 \[Klondike\] \[Player1\] \[$number\]$" 10) || fail "Play did not deal Klondike $number"
wait_for 30 score_lines_are 1 || fail "the game the favourite replaced was not stored"
settled 20 || fail "the favourite's deal did not come to rest"
shot favourite-dealt
# 6c. F12 closes the game (stored as lost); Statistics > Log Statistics from the menu (Alt+G,
#     right to Statistics, L) lists it; Esc closes the log; F2 deals a new Klondike game.
press_until "--window $win F12" score_lines_are 2 || fail "F12 did not store the favourite's game"
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool key --clearmodifiers --delay 150 alt+g Right Right Right l
log=$(wait_window '^Log Statistics$' 30) || fail "Log Statistics did not open from the menu"
wait_focus "$log" 30 || fail "Log Statistics did not take the keyboard"
shot logstat
# The modal log has the keyboard; the key goes through the server to it.
xdotool key --clearmodifiers Escape
wait_gone '^Log Statistics$' 30 || fail "Esc did not close Log Statistics"
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool key --window "$win" F2
win=$(wait_window "$caption" 10) || fail "F2 did not deal a new Klondike game"
settled 20 || fail "the new deal did not come to rest"
shot newgame

# 7. The dialogs over the table: each is transient for the table window, offers no minimise,
#    and holds the keyboard as it appears (the time from the key to the focus is printed).
table_id=$(printf '0x%x' "$win")
check_dialog() {  # key, title pattern, name
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  local t0 id focus end
  t0=$(now_ms)
  xdotool key "$1"
  id=$(wait_window "$2" 10) || fail "$3 did not open"
  end=$((SECONDS + 5))
  until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ]; do
    [ $SECONDS -lt $end ] || fail "$3 did not take the keyboard"
    sleep 0.01
  done
  echo "$3: key to keyboard focus $(($(now_ms) - t0)) ms"
  xprop -id "$id" WM_TRANSIENT_FOR | grep -q "# $table_id\$" || fail "$3 is not transient for the table: $(xprop -id "$id" WM_TRANSIENT_FOR)"
  xprop -id "$id" _NET_WM_ALLOWED_ACTIONS | grep -q MINIMIZE && fail "$3 can be minimised"
  shot "$4"
  xdotool key Escape
  wait_gone "$2" 5 || fail "Escape did not close $3"
}
check_dialog F3 '^Deckmoor 2004 11\.0$' "the chooser" chooser
# Run against an installed command: its private folder is where the picture library came from.
# The chooser holds it while it is open (after the splash it closed at once on the Return).
if [ -n "${E2E_INSTALLED_LIBDIR:-}" ]; then
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  xdotool key F3
  chooser=$(wait_window '^Deckmoor 2004 11\.0$' 30) || fail "F3 opened no chooser"
  wait_for 30 grep -qF "$E2E_INSTALLED_LIBDIR/libdeckmoor.so" /proc/$pid/maps ||
    fail "the chooser did not open the installed picture library"
  wait_focus "$chooser" 30 || fail "the chooser did not take the keyboard"
  xdotool key Escape
  wait_gone '^Deckmoor 2004 11\.0$' 30 || fail "Escape did not close the chooser"
fi
check_dialog ctrl+F12 '^Select a Game Number$' "the number chooser" number
check_dialog ctrl+h '^Game History$' "the history" history

# 8. The window manager closes the window: the running game is stored as lost.
# The key goes through the server (not to the window), so the window manager's binding takes it.
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool key alt+F4
wait_for 30 program_ended || fail "the program did not end after the close"
wait $pid && rc=0 || rc=$?
pid=""
shot closed
[ "$rc" = 0 ] || fail "exit status $rc: $(tail -n 30 "$tmp/stderr")"

score=$(find "$XDG_DATA_HOME" -name 'Player1.sre' | head -n1)
[ -n "$score" ] || fail "no score file for Player1"
lines=$(wc -l <"$score")
cat "$score"
# One line for the game the favourite replaced, one for the favourite closed by F12, one for the
# game the window manager's close ended.
[ "$lines" = 3 ] || fail "expected three lines in the score file, found $lines"
tr -d "\r" <"$score" | sed -n 1p | grep -Eq "^\"[^\"]*\",\"Klondike\",$number,[0-9]+,[0-9]+,-?[0-9]+,0\$" || fail "the first line is not the lost Klondike game"
tr -d "\r" <"$score" | sed -n 2p | grep -Eq "^\"[^\"]*\",\"Klondike\",\"$number\",[0-9]+,[0-9]+,-?[0-9]+,0\$" || fail "the second line is not the lost favourite"
tr -d "\r" <"$score" | sed -n 3p | grep -Eq '^"[^"]*","Klondike",[0-9]+,[0-9]+,[0-9]+,-?[0-9]+,0$' || fail "the third line is not the lost new game"
echo "PASS: screenshots in $shots"
