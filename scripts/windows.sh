# shellcheck shell=bash
# Sourced by the Windows scripts (build-windows, package-windows,
# check-windows): the MinGW-w64 toolchain, Wine and NSIS from Debian, and
# Qt for Windows cross-built from Debian's own source package of qtbase into a
# cache outside the work tree.
source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"
karteno_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

karteno_windows_packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64 wine wine64 libwine-dev
                          nsis dpkg-dev ninja-build zip unzip xvfb xauth imagemagick poppler-utils fonts-ipafont-gothic
                          fonts-wine googletest qt6-translations-l10n)

karteno_windows_install_missing() {
    karteno_install_missing "${karteno_windows_packages[@]}" "$@"
}

# The Qt modules of qtbase that the programs and tests use are built; the
# rest is switched off. Changing this list changes the cache key.
karteno_qt_windows_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DQT_BUILD_MANUAL_TESTS=OFF
    -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
    -DQT_GENERATE_SBOM=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_opengl_dynamic=ON
    -DFEATURE_icu=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)

karteno_qt_windows_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev
}

# The folder of the cross-built Qt: its name holds Qt's version, and a hash of
# the version, the options, the toolchain file and the compiler's version.
karteno_qt_windows_prefix() {
    local root="${XDG_CACHE_HOME:-$HOME/.cache}/karteno"
    local version key
    version=$(karteno_qt_windows_version)
    key=$({
        echo "$version"
        printf '%s\n' "${karteno_qt_windows_options[@]}"
        cat "$karteno_repo/cmake/mingw-w64-x86_64.cmake"
        x86_64-w64-mingw32-g++-posix --version | head -n 1
        dpkg-query -W -f='${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev libwine-dev
    } | sha256sum | cut -c 1-12)
    echo "$root/qt-${version%%+*}-mingw64-$key"
}

# Downloads Debian's source package of the installed qtbase into $1 with a
# sources list and package lists of its own: the machine's apt sources stay as
# they are. The deb-src entries are the machine's deb entries.
karteno_qt_windows_fetch_source() {
    local work="$1" version
    version=$(karteno_qt_windows_version)
    mkdir -p "$work/apt/lists/partial" "$work/apt/sources.list.d"
    : >"$work/apt/sources.list"
    local list
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$list" ] && sed -n 's/^deb \(.*\)$/deb-src \1/p' "$list" >>"$work/apt/sources.list"
    done
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -f "$list" ] && sed 's/^Types:.*$/Types: deb-src/' "$list" >"$work/apt/sources.list.d/$(basename "$list")"
    done
    local apt_options=(-o "Dir::Etc::SourceList=$work/apt/sources.list"
                       -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
                       -o "Dir::State::Lists=$work/apt/lists"
                       -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
                       -o "APT::Sandbox::User=root")
    apt-get "${apt_options[@]}" update -q
    (cd "$work" && apt-get "${apt_options[@]}" source -q "qt6-base=$version")
}

# Debian's source leaves out the Wintab headers that the Windows platform
# plugin includes; Wine's development headers carry them, written with two
# macros of Wine's own and without the API calling convention of the
# original, which a few lines in front of wintab.h give.
karteno_qt_windows_add_wintab() {
    local folder="$1" wine_headers=/usr/include/wine/wine/windows
    mkdir -p "$folder"
    cp "$wine_headers/pktdef.h" "$folder/"
    {
        printf '%s\n' '/* Added for MinGW: the macros of Wine that this header uses. */' \
            '#ifndef DECL_WINELIB_TYPE_AW' '#ifdef UNICODE' '#define WINELIB_NAME_AW(name) name##W' '#else' \
            '#define WINELIB_NAME_AW(name) name##A' '#endif' \
            '#define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;' '#endif' \
            '#ifndef API' '#define API WINAPI' '#endif'
        cat "$wine_headers/wintab.h"
    } >"$folder/wintab.h"
}

# Builds Qt for MinGW into karteno_qt_windows_prefix unless it is there; the
# tree counts as there only when the build finished and wrote .complete, so a
# broken build is built again. KARTENO_QT_JOBS sets the jobs (default:
# karteno_jobs).
karteno_qt_windows_build() {
    local prefix work source
    prefix=$(karteno_qt_windows_prefix)
    if [ -f "$prefix/.complete" ]; then
        echo "Qt for Windows: $prefix"
        return 0
    fi
    work="$prefix.work"
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    echo "Qt for Windows: building into $prefix (log: $work/build.log)"
    karteno_qt_windows_fetch_source "$work" >"$work/fetch.log" 2>&1 || {
        tail -n 30 "$work/fetch.log"
        return 1
    }
    source=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    # Debian's source leaves out the Wintab headers that the Windows platform
    # plugin includes; Wine's development headers carry them.
    karteno_qt_windows_add_wintab "$source/src/3rdparty/wintab"
    local jobs="${KARTENO_QT_JOBS:-$(karteno_jobs)}"
    {
        cmake -S "$source" -B "$work/build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$karteno_repo/cmake/mingw-w64-x86_64.cmake" \
            -DCMAKE_INSTALL_PREFIX="$prefix" \
            -DQT_HOST_PATH=/usr \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            "${karteno_qt_windows_options[@]}" &&
            cmake --build "$work/build" -j "$jobs" &&
            cmake --install "$work/build"
    } >"$work/build.log" 2>&1 || {
        tail -n 40 "$work/build.log"
        echo "Qt for Windows failed to build; the log is $work/build.log"
        return 1
    }
    mkdir -p "$prefix/licenses"
    cp "$source/LICENSES/"* "$prefix/licenses/"
    date -u +%FT%TZ >"$prefix/.complete"
    rm -rf "$work"
    echo "Qt for Windows: $prefix"
}

# The folders of the DLLs that the cross-built programs and tests need, as
# Wine's WINEPATH (drive Z: is the Linux root).
karteno_windows_dll_path() {
    local runtime folders=()
    folders+=("Z:$(karteno_qt_windows_prefix)/bin")
    for runtime in libstdc++-6.dll libwinpthread-1.dll; do
        folders+=("Z:$(dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name=$runtime)")")")
    done
    local IFS=';'
    echo "${folders[*]}"
}

# Configures and builds the Windows programs and tests in build-windows/cross
# (the preset windows: warnings as errors) against the cached Qt, whose folder
# the preset takes from KARTENO_QT_WINDOWS.
karteno_windows_build() {
    local qt
    qt=$(karteno_qt_windows_prefix)
    (cd "$karteno_repo" && KARTENO_QT_WINDOWS="$qt" cmake --preset windows &&
        cmake --build --preset windows -j "$(karteno_jobs)")
}
