#!/usr/bin/env bash
# Installs a built tree into a scratch prefix, validates its desktop entry and AppStream
# metadata, and runs the installed game headless from another folder, by its desktop
# entry's command; then builds the Debian package, installs it with apt-get, runs it the
# same way and removes it again.
#
#     bash scripts/check-install.sh [BUILD_DIR]      (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
bash scripts/install-deps.sh desktop-file-utils appstream dpkg-dev file

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
desktop_file=$(ls "$build"/packaging/*.desktop)
app_id=$(basename "$desktop_file" .desktop)

# Runs a command headless from a folder of its own and fails on an error line in its log.
run_headless() {
  local name=$1
  shift
  mkdir -p "$scratch/$name/cwd"
  (cd "$scratch/$name/cwd" && "$@" --headless --scene level_1 --autoplay --seed 7 --seconds 15 \
    --data-dir "$scratch/$name/data" --dump dump.json 2>"$scratch/$name/stderr")
  test -s "$scratch/$name/cwd/dump.json"
  if grep -F '[error]' "$scratch/$name/data/zedrush.log"; then
    echo "check-install: $name logged errors" >&2
    exit 1
  fi
  grep -F "Scene 'level_1' loaded" "$scratch/$name/data/zedrush.log" >/dev/null
  echo "check-install: $name ran level_1 headless from another folder"
}

# The desktop entry's command, without field codes.
exec_line() { sed -n 's/^Exec=//p' "$1" | sed 's/ %[a-zA-Z]//g'; }

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in "bin/zedrush" "share/zedrush/ProjectSettings.json" "share/zedrush/Scenes/level_1.json" \
  "share/zedrush/GameSounds/Sounds/expl.wav" "share/zedrush/GameSounds/Music/music_logo.wav" \
  "share/zedrush/Fonts/DejaVuSans.ttf" "share/applications/$app_id.desktop" \
  "share/metainfo/$app_id.metainfo.xml" "share/icons/hicolor/scalable/apps/$app_id.svg" \
  "share/icons/hicolor/48x48/apps/$app_id.png" "share/icons/hicolor/256x256/apps/$app_id.png" \
  "share/doc/zedrush/copyright" "share/doc/zedrush/DejaVu-LICENCE.txt"; do
  test -e "$prefix/$f" || { echo "check-install: $f is not installed" >&2; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"
"$prefix/bin/zedrush" --version
read -ra command <<<"$(exec_line "$prefix/share/applications/$app_id.desktop")"
PATH="$prefix/bin:$PATH" run_headless prefix "${command[@]}"
# In a window as the menu starts it (no sound device here): the terminal shows the game's
# own lines only, none of the audio libraries' probing.
mkdir -p "$scratch/window"
(cd "$scratch/window" && PATH="$prefix/bin:$PATH" xvfb-run -a -s "-screen 0 1280x720x24" "${command[@]}" \
  --seconds 4 --data-dir "$scratch/window/data" --screenshot "$scratch/window/shot.png" 2>"$scratch/window/stderr")
test -s "$scratch/window/shot.png"
if grep -v '^\[' "$scratch/window/stderr"; then
  echo "check-install: the windowed game printed lines that are not its own" >&2
  exit 1
fi

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/zedrush_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "check-install: $deb depends on: $depends"
grep -q 'libsdl2' <<<"$depends"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$(realpath "$deb")" >/dev/null
read -ra command <<<"$(exec_line "/usr/share/applications/$app_id.desktop")"
run_headless package "${command[@]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq zedrush >/dev/null
echo "check-install: the install, the package and both validations passed"
