#!/usr/bin/env bash
# The Debian packages as cpack makes them from the build: what they hold, what they need, and what lintian says.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAILED: $*"; exit 1; }

# Elsewhere than on Debian and its kin there is nothing to make them with.
command -v dpkg-shlibdeps >/dev/null && command -v lintian >/dev/null || { echo "no dpkg-dev or lintian"; exit 77; }

cpack --config "$1/CPackConfig.cmake" >log 2>&1 || { cat log; fail "cpack"; }

# The first 24 bytes of a PNG end with its width and height.
png_size() { od -An -tu1 -j16 -N8 | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }

for language in en ru; do
    other=$([[ $language == en ]] && echo ru || echo en)
    name=zimblora-$language
    deb=(${name}_*_amd64.deb)
    [[ -f ${deb[0]} ]] || fail "no package for $language"
    dpkg-deb --contents "$deb" | awk '{ print $6 }' | grep -v '/$' | sort >"$language.files"

    for path in bin/$name share/applications/$name.desktop share/icons/hicolor/scalable/apps/$name.svg \
        share/doc/$name/copyright share/doc/$name/changelog.gz share/man/man6/$name.6.gz share/$name/Images \
        share/$name/Fonts/Andika.ttf; do
        grep -q "^\./usr/$path" "$language.files" || fail "$deb lacks /usr/$path"
    done
    grep -v '^\./usr/' "$language.files" && fail "$deb puts files outside /usr"
    dpkg-deb --contents "$deb" | awk '{ print $6 }' | grep -E "Voice/$other|/$other/$|[-_]$other(@2x)?\.[a-z]+$" &&
        fail "$deb holds the other language's files"

    mkdir "$language"
    dpkg-deb --extract "$deb" "$language"
    for size in 16 22 24 32 48 64 128 256; do
        icon=$language/usr/share/icons/hicolor/${size}x$size/apps/$name.png
        [[ -f $icon && $(png_size <"$icon") == "${size}x$size" ]] || fail "$deb has no icon of $size pixels"
    done
    entry=$language/usr/share/applications/$name.desktop
    for line in "Exec=$name" "Icon=$name" "Categories=Education;Game;KidsGame;" "Name\[ru\]=.+" "Comment=.+" \
        "Comment\[ru\]=.+"; do
        grep -qxE "$line" "$entry" || fail "the desktop entry of $deb lacks $line"
    done
    # It finds its resources, and only then misses the display.
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$language/usr/bin/$name" 2>&1 || true)
    [[ $said == *display* ]] || fail "$name from $deb does not find its resources: $said"

    depends=$(dpkg-deb --field "$deb" Depends)
    for library in libc6 libstdc++6 libsdl2-2.0-0 libgl1 libgl1-mesa-dri libcurl4 libvorbisfile3 libwebp7 \
        libfreetype6; do
        [[ ", $depends," == *", $library"[\ ,]* ]] || fail "$deb does not depend on $library: $depends"
    done
    # With no scripts nothing else is made, so removing it leaves only the player's preferences.
    [[ $(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -v '/$' | sort | xargs) == "./control ./md5sums" ]] ||
        fail "$deb has more than its control and checksums"
done

# Both may be installed at once.
comm -12 en.files ru.files | grep . && fail "both packages hold those files"

# All that lintian says, down to its pedantic remarks, but for these:
accepted=(
    # The letters are drawn in the game's own copies of the fonts, read from its resources as the browser
    # build reads them from its site, so that they look the same wherever it plays.
    font-in-non-font-package font-outside-font-dir
    # The menu's and the pop-ups' text tables are data that the game reads, not documentation.
    package-contains-documentation-outside-usr-share-doc
    # A language's pictures and sounds. Debian moves such data into a package for all architectures, which pays
    # where a program is built for many; this game is built for one.
    arch-dep-package-has-big-usr-share
)
said=$(lintian --pedantic -I --tag-display-limit 0 --suppress-tags "$(IFS=,; echo "${accepted[*]}")" ./*.deb \
    2>/dev/null) || fail "lintian finds errors: $said"
[[ -z $said ]] || fail "lintian says: $said"
echo "Both packages hold what they should"
