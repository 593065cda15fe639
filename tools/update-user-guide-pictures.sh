#!/usr/bin/env bash
# Regenerates the pictures of docs/user-guide.md: runs the lesson and showroom journeys, which save a
# screenshot at each step, and copies them to docs/pictures/ scaled to 1280 pixels wide.
# Usage: tools/update-user-guide-pictures.sh [build folder]   (default: build; DISPLAY defaults to :99)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(realpath "${1:-build}")
journey="$build/bin/lesson_journeys"
shots="$build/tests/journeys/lesson/screenshots"
if [[ ! -x "$journey" ]]; then
  echo "No $journey: build first (cmake --build --preset release)" >&2
  exit 1
fi
rm -f "$shots"/lesson-*.png
# The journey saves into screenshots/ below the folder it runs in, as under CTest.
(cd "$build/tests/journeys/lesson" && DISPLAY="${DISPLAY:-:99}" "$journey")
mkdir -p "$root/docs/pictures"
rm -f "$root"/docs/pictures/lesson-*.png
for picture in "$shots"/lesson-*.png; do
  convert "$picture" -resize 1280x "$root/docs/pictures/$(basename "$picture")"
done
# The showroom journey takes the pictures of "Choosing a device".
showroom="$build/bin/showroom_journeys"
showroomShots="$build/tests/journeys/showroom/screenshots"
rm -f "$showroomShots"/*.png
(cd "$build/tests/journeys/showroom" && DISPLAY="${DISPLAY:-:99}" "$showroom")
rm -f "$root"/docs/pictures/showroom-*.png "$root"/docs/pictures/onboarding.png
for picture in "$showroomShots"/onboarding.png "$showroomShots"/showroom-*.png; do
  convert "$picture" -resize 1280x "$root/docs/pictures/$(basename "$picture")"
done
# The training journey takes the pictures of "Guided training".
training="$build/bin/training_journeys"
trainingShots="$build/tests/journeys/training/screenshots"
rm -f "$trainingShots"/*.png
(cd "$build/tests/journeys/training" && DISPLAY="${DISPLAY:-:99}" "$training")
rm -f "$root"/docs/pictures/training-*.png
for picture in "$trainingShots"/training-*.png; do
  convert "$picture" -resize 1280x "$root/docs/pictures/$(basename "$picture")"
done
echo "Pictures: $(ls "$root"/docs/pictures/*.png | wc -l) written to docs/pictures/"
