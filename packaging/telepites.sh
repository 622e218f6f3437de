#!/usr/bin/env bash
# make install and make uninstall: the install writes the files of a build tree under PREFIX (into
# DESTDIR when it is set) and notes beside its manifest the directories it had to create; the
# uninstall removes exactly the files the manifest lists and those directories once empty,
# deepest first, and says what it removed. It never builds: as root, a build would leave files
# the user can no longer remove.
#   telepites.sh telepit|eltavolit BUILD DESTDIR PREFIX
set -euo pipefail
mod=$1 build=$2 destdir=$3 prefix=$4
# The install's own copy of CMake's manifest: a package staged from the same tree rewrites that.
manifest=$build/telepitett_fajlok.txt mappak=$build/telepitett_mappak.txt

case $mod in
  telepit)
    for p in osszesito osszesito-elokeszito; do
      [ -x "$build/$p" ] || {
        echo "nothing is built in $build: run make first (as yourself), then make install" >&2
        exit 1
      }
    done
    # The directories the install will write into, learnt from an install into a scratch root.
    proba=$(mktemp -d)
    trap 'rm -rf "$proba"' EXIT
    DESTDIR=$proba cmake --install "$build" --prefix "$prefix" >/dev/null
    : >"$mappak.uj"
    (cd "$proba" && find . -mindepth 1 -type d | sed 's|^\.||' | sort) | while read -r d; do
      [ -d "$destdir$d" ] || echo "$d" >>"$mappak.uj"
    done
    DESTDIR=$destdir cmake --install "$build" --prefix "$prefix"
    cp "$build/install_manifest.txt" "$manifest"
    mv "$mappak.uj" "$mappak"
    # Run as root, the install leaves nothing of root's in the user's build tree.
    chown --reference="$build" "$build/install_manifest.txt" "$manifest" "$mappak" 2>/dev/null || true
    ;;
  eltavolit)
    [ -f "$manifest" ] || { echo "nothing to uninstall: no $manifest" >&2; exit 1; }
    while read -r f || [ -n "$f" ]; do  # the manifest has no line feed after its last line
      if [ -e "$destdir$f" ] || [ -L "$destdir$f" ]; then
        rm -f -- "$destdir$f"
        echo "removed $destdir$f"
      fi
    done <"$manifest"
    if [ -f "$mappak" ]; then
      sort -r "$mappak" | while read -r d || [ -n "$d" ]; do
        if rmdir -- "$destdir$d" 2>/dev/null; then echo "removed directory $destdir$d"; fi
      done
    fi
    rm -f "$manifest" "$mappak"
    ;;
  *) echo "unknown mode $mod" >&2; exit 2 ;;
esac
