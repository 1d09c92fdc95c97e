#!/usr/bin/env bash
# Draws the program's pictures with ImageMagick: the emblem and program icon, the four stored
# pictures of the launch popup and those of the manager panel. Each is drawn four times larger and scaled
# down, for smooth edges.
# Run it after changing a drawing; the .ico files it writes are committed beside it.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
font=Liberation-Sans-Bold

# draw OUT SIZE DRAW...: a transparent canvas of 4 x SIZE, the drawing commands, scaled to SIZE.
draw() {
  local out=$1 size=$2
  shift 2
  local big=$((size * 4))
  convert -size ${big}x${big} xc:none "$@" -filter Box -resize ${size}x${size} "PNG32:$out"
}

# The emblem: a prompt chevron and cursor, white on an orange rounded square.
emblem() {
  local size=$1 s=$(($1 * 4))
  draw "$tmp/emblem$size.png" "$size" \
    -fill '#F08A24' -draw "roundrectangle 0,0 $((s - 1)),$((s - 1)) $((s / 5)),$((s / 5))" \
    -stroke white -strokewidth $((s / 8)) -fill none \
    -draw "stroke-linecap round stroke-linejoin round polyline $((s * 22 / 100)),$((s * 26 / 100)) $((s * 46 / 100)),$((s * 50 / 100)) $((s * 22 / 100)),$((s * 74 / 100))" \
    -stroke none -fill white -draw "rectangle $((s * 54 / 100)),$((s * 66 / 100)) $((s * 80 / 100)),$((s * 78 / 100))"
}

# stored_picture ICO SIZE DRAW...: drawn once at 4 x SIZE, kept at SIZE and at 150 % and 200 % of it,
# so that the popup shows it sharp at 144 and 192 dots per inch.
stored_picture() {
  local ico=$1 size=$2 s
  shift 2
  local big=$((size * 4)) frames=()
  convert -size ${big}x${big} xc:none "$@" "PNG32:$tmp/big.png"
  for s in $size $((size * 3 / 2)) $((size * 2)); do
    convert "$tmp/big.png" -filter Box -resize ${s}x${s} "PNG32:$tmp/frame$s.png"
    frames+=("$tmp/frame$s.png")
  done
  convert "${frames[@]}" "$ico"
}

for size in 16 24 32 48 256; do emblem $size; done
convert "$tmp"/emblem{16,24,32,48,256}.png Vandel.ico

# HTMLIco: a web page with a folded corner and lines of text, a blue globe in front of it.
stored_picture HTMLIco.ico 32 \
  -fill white -stroke '#7A7A7A' -strokewidth 4 -draw "polygon 14,6 78,6 106,34 106,122 14,122" \
  -fill '#D0D0D0' -draw "polygon 78,6 78,34 106,34" \
  -stroke '#A0A0A0' -strokewidth 5 -draw "line 28,30 66,30" -draw "line 28,46 92,46" -draw "line 28,62 60,62" \
  -stroke '#1F5FAF' -strokewidth 4 -fill '#3C8CE6' -draw "circle 84,94 84,64" \
  -fill none -stroke '#D8ECFF' -strokewidth 4 -draw "ellipse 84,94 12,30 0,360" -draw "line 54,94 114,94" \
  -draw "line 60,78 108,78" -draw "line 60,110 108,110"

# GoogleIco: a blue letter g.
stored_picture GoogleIco.ico 32 -font $font -pointsize 140 -fill '#2F6FE0' -gravity center -annotate +0-20 'g'

# YahooIco: a purple Y!.
stored_picture YahooIco.ico 32 -font $font -pointsize 118 -fill '#8A3FE0' -stroke white -strokewidth 3 \
  -gravity center -annotate +0+4 'Y!'

# NewIco: a blue plus sign above the word "new".
stored_picture NewIco.ico 32 \
  -fill '#2F6FE0' -draw "rectangle 54,8 74,68" -draw "rectangle 34,28 94,48" \
  -font $font -pointsize 54 -fill '#6FA8FF' -gravity south -annotate +0+6 'new'
# NotExistIco: a grey warning triangle with an exclamation mark, for a shortcut whose target is missing.
draw "$tmp/notexist.png" 32 \
  -fill '#9A9A9A' -stroke '#6E6E6E' -strokewidth 6 -draw "stroke-linejoin round polygon 64,10 120,114 8,114" \
  -stroke none -fill '#333333' -draw "roundrectangle 57,40 71,84 6,6" -draw "circle 64,99 64,91"
convert "$tmp/notexist.png" NotExistIco.ico

# browse_picture ICO DRAW...: a browse button's picture, drawn at 84 x 84 and scaled down to 21 x 21 and
# to the 31 and 42 of 144 and 192 dots per inch, each frame straight from the drawing.
browse_picture() {
  local ico=$1 s frames=()
  shift
  for s in 21 31 42; do
    convert -size 84x84 xc:none "$@" -filter Box -resize ${s}x${s} "PNG32:$tmp/browse$s.png"
    frames+=("$tmp/browse$s.png")
  done
  convert "${frames[@]}" "$ico"
}

# The browse buttons, 21 x 21: a program window with a green round badge (a file), a pale sheet (a folder).
browse_picture BrowseFileIco.ico \
  -fill '#E6E6E6' -stroke '#9A9A9A' -strokewidth 3 -draw "rectangle 6,10 70,70" \
  -stroke none -fill '#5A8FD8' -draw "rectangle 8,12 68,24" \
  -fill '#3DAA3D' -stroke white -strokewidth 4 -draw "circle 60,60 60,38"
browse_picture BrowseFolderIco.ico \
  -fill '#F4EDC8' -stroke '#B8AC78' -strokewidth 3 -draw "polygon 14,6 56,6 72,22 72,78 14,78" \
  -fill '#E0D6A4' -draw "polygon 56,6 56,22 72,22" \
  -stroke '#C9BD88' -strokewidth 3 -draw "line 24,36 62,36" -draw "line 24,48 62,48" -draw "line 24,60 50,60"

# The help button of the help page, 152 x 32 and 228 x 48 and 304 x 64 for 150 % and 200 %: a dark rounded
# button with a cube and "Read the full help"; the hovered picture has a red cube and red text.
help_button() {
  local name=$1 cube=$2 side=$3 top=$4 text=$5 size suffix
  for size in 152x32: 228x48:150 304x64:200; do
    suffix=${size#*:}
    convert -size 608x128 xc:none \
      -fill '#2A2A2A' -stroke '#5A5A5A' -strokewidth 4 -draw "roundrectangle 2,2 605,125 28,28" \
      -stroke none -fill "$top" -draw "polygon 64,22 100,40 64,58 28,40" \
      -fill "$cube" -draw "polygon 28,40 64,58 64,104 28,86" \
      -fill "$side" -draw "polygon 64,58 100,40 100,86 64,104" \
      -font $font -pointsize 44 -fill "$text" -annotate +128+80 'Read the full help' \
      -background '#424242' -flatten -filter Box -resize "${size%:*}" "BMP3:$name$suffix.bmp"
  done
}
help_button HelpButton '#8C8C8C' '#6E6E6E' '#B4B4B4' '#C8C8C8'
help_button HelpButtonHover '#C83232' '#962020' '#F06464' '#F05050'
