#!/usr/bin/env bash
# expat for the Windows build, which Debian ships for Linux only: Debian's own source package,
# with the security fixes Debian applies, fetched by apt-get source and built static with the
# MinGW-w64 cross compiler.
#   expat.sh DIR TOOLCHAIN_FILE    builds into DIR/prefix (lib/libexpat.a, include, CMake config)
# apt-get reads the bookworm sources index into DIR alone (signed by Debian's archive key, as
# apt checks any index), so that the system's own apt configuration is neither needed nor
# changed. Needs dpkg-dev (dpkg-source) and xz-utils; no root.
set -euo pipefail
dir=$(realpath -m "$1")
toolchain=$2
apt=$dir/apt
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts" "$dir/forras"
cat >"$apt/parts/debian.sources" <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
opts=(-o "Dir::Etc::SourceList=$apt/nincs.list" -o "Dir::Etc::SourceParts=$apt/parts"
  -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=$(id -un)")
apt-get "${opts[@]}" update -qq
cd "$dir/forras"
apt-get "${opts[@]}" source -qq expat
src=$(find . -maxdepth 1 -type d -name 'expat-*' | head -n 1)
# Expat's own build; with DOCTYPEs refused by the preparer, its DTD support is left out (the
# Debian patches of that code are written for its autotools build, which defines XML_DTD as 1).
cmake -S "$src/expat" -B "$dir/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dir/prefix" \
  -DEXPAT_SHARED_LIBS=OFF -DEXPAT_DTD=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF \
  -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF >/dev/null
cmake --build "$dir/build" >/dev/null
cmake --install "$dir/build" >/dev/null
cp "$src/COPYING" "$dir/prefix/COPYING"
