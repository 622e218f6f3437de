#!/usr/bin/env bash
# libxml2 for the Windows build, which Debian ships for Linux only: Debian's own source package,
# with the security fixes Debian applies, fetched by apt-get source and built static with the
# MinGW-w64 cross compiler.
#   libxml2.sh DIR TOOLCHAIN_FILE    builds into DIR/prefix (lib/libxml2.a, include, CMake config)
# apt-get reads the bookworm sources indexes into DIR alone (signed by Debian's archive key, as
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

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
opts=(-o "Dir::Etc::SourceList=$apt/nincs.list" -o "Dir::Etc::SourceParts=$apt/parts"
  -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=$(id -un)")
apt-get "${opts[@]}" update -qq
cd "$dir/forras"
# The newest version; should a mirror lack it, the one of the release itself.
apt-get "${opts[@]}" source -qq libxml2 || apt-get "${opts[@]}" source -qq libxml2/bookworm
src=$(find . -maxdepth 1 -type d -name 'libxml2-*' | head -n 1)
# The parser alone: no iconv (a workbook's parts are UTF-8), no compression, network, Python,
# programs or tests.
cmake -S "$src" -B "$dir/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dir/prefix" -DBUILD_SHARED_LIBS=OFF \
  -DLIBXML2_WITH_ICONV=OFF -DLIBXML2_WITH_ICU=OFF -DLIBXML2_WITH_LZMA=OFF \
  -DLIBXML2_WITH_ZLIB=OFF -DLIBXML2_WITH_HTTP=OFF -DLIBXML2_WITH_FTP=OFF \
  -DLIBXML2_WITH_PYTHON=OFF -DLIBXML2_WITH_MODULES=OFF -DLIBXML2_WITH_PROGRAMS=OFF \
  -DLIBXML2_WITH_TESTS=OFF >/dev/null
cmake --build "$dir/build" >/dev/null
cmake --install "$dir/build" >/dev/null
cp "$src/Copyright" "$dir/prefix/COPYING"
