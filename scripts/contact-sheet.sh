#!/usr/bin/env bash
# Renders every embedded picture into one PNG to look at: each enlarged
# (small ones 4x, middle ones 2x), labelled with its name and size; above them
# the window as each skin (rows) shows each ball look (columns).
#   bash scripts/contact-sheet.sh [out.png]   (default /tmp/pelm-contact-sheet.png)
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-/tmp/pelm-contact-sheet.png}
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for picture in assets/generated/pictures/*.jpg; do
  name=$(basename "$picture" .jpg)
  read -r w h < <(identify -format '%w %h\n' "$picture")
  if [ "$w" -ge 400 ]; then scale=50; elif [ "$w" -ge 120 ] || [ "$h" -ge 120 ]; then scale=200; else scale=400; fi
  tw=$(( w * scale / 100 + 8 )); th=$(( h * scale / 100 + 8 ))
  [ "$tw" -lt 150 ] && tw=150
  convert \( "$picture" -filter point -resize "${scale}%" \
      -background '#305030' -gravity center -extent "${tw}x${th}" \) \
    \( -background '#202020' -fill white -font "$font" -pointsize 13 -size "${tw}x20" \
      -gravity center label:"$name ${w}x${h}" \) \
    -append "$work/$name.png"
done

montage "$work"/*.png -background '#202020' -tile 6x -geometry '+8+8' "$work/sheet.png"

# The window put together from its pictures at their places in the layout,
# with a few balls in the well and the preview, to judge the whole look: once
# for each skin with each ball look.
pic=assets/generated/pictures
window() {  # skin suffix ("", _night, ...), look suffix ("", _flat, ...), out.png
  local skin=$1 look=$2 balls="$pic/balls$2.jpg" args
  place() {  # picture, width x height it is shown at, x, y
    args+=( \( "$pic/$1$skin.jpg" -resize "$2!" \) -geometry "+$3+$4" -composite )
  }
  args=( -size 537x558 xc:'rgb(0,48,0)' -fill silver -draw 'rectangle 0,0 536,22' -draw 'rectangle 0,518 536,557' )
  place title_badge 31x22 0 0
  place title_filler 211x22 31 0
  place title_caption 54x22 242 0
  place title_filler 197x22 296 0
  place title_end 10x23 493 0
  place minimise_button 17x23 503 0
  place close_button 17x23 520 0
  place left_border 20x495 0 23
  args+=( -fill black -draw 'rectangle 20,23 382,517' )
  for c in 0 1 2 3 4 5 6 7; do
    args+=( \( "$balls" -crop "33x33+$((c * 33))+0" +repage \) -geometry "+$((20 + c * 33 + 33))+$((23 + 14 * 33))" -composite )
  done
  args+=( \( "$balls" -crop "33x33+33+66" +repage \) -geometry "+$((20 + 33))+$((23 + 13 * 33))" -composite )
  place counter_plates 154x164 383 23
  args+=( \( "$pic/ball_key$look$skin.jpg" -resize "154x42!" \) -geometry "+383+187" -composite )
  place panel_filler 154x6 383 229
  place panel_rail 154x25 383 235
  place next_figure 154x222 383 260
  place panel_foot 154x36 383 482
  for k in 0 1 2; do
    args+=( \( "$balls" -crop "33x33+$((k * 66))+0" +repage \) -geometry "+443+$((343 + k * 33))" -composite )
  done
  # the counters in the skin's colours (assets/looks.h)
  local ink=lime
  [ "$skin" = _night ] && ink='rgb(255,196,64)'
  args+=( -font "$font" -pointsize 13 -fill "$ink" -gravity NorthWest
          -annotate +486+38 100 -annotate +492+78 1 -annotate +492+118 3 -annotate +492+158 0 )
  place bottom_left_end 19x40 0 518
  place bottom_filler 364x40 19 518
  place bottom_nameplate 154x40 383 518
  place game_button 35x36 32 518
  place pause_button 36x36 66 518
  place options_button 37x36 102 518
  place help_button 46x36 140 518
  convert "${args[@]}" "$3"
}
# The looks and the skins (assets/looks.h) by the suffixes of their pictures in
# the generator's list: the ball sheets and the close button.
mapfile -t looks < <(sed -n 's/^balls\(.*\)\.jpg$/\1/p' assets/generated/pictures.txt)
mapfile -t skins < <(sed -n 's/^close_button\(.*\)\.jpg$/\1/p' assets/generated/pictures.txt)
rows=()
for skin in "${skins[@]}"; do
  row=()
  for look in "${looks[@]}"; do
    window "$skin" "$look" "$work/window$skin$look.png"
    row+=( "$work/window$skin$look.png" )
  done
  convert "${row[@]}" -background '#202020' -bordercolor '#202020' -border 8 +append "$work/row$skin.png"
  rows+=( "$work/row$skin.png" )
done
convert "${rows[@]}" -append "$work/windows.png"

convert "$work/windows.png" "$work/sheet.png" -background '#202020' -gravity center -append +repage "$out"
echo "contact sheet: $out"
