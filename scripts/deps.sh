# shellcheck shell=bash
# Sourced by scripts/run and scripts/test: installs from Debian's packages
# whatever of the build and test tools is missing (clang-format and shellcheck
# for scripts/check-sources).
karteno_packages=(cmake g++ make qt6-base-dev libgl-dev libgtest-dev fonts-ipafont-gothic fonts-liberation2 fonts-wine qt6-translations-l10n
                  clang libclang-rt-14-dev clang-format shellcheck poppler-utils xvfb xauth)

karteno_install_missing() {
    local missing=()
    for package in "${karteno_packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get -o DPkg::Lock::Timeout=900 update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -q \
        --no-install-recommends "${missing[@]}"
}

# The number of parallel build and test jobs: KARTENO_JOBS when set, else
# one per processor.
karteno_jobs() {
    if [ -n "${KARTENO_JOBS:-}" ]; then
        echo "$KARTENO_JOBS"
    else
        nproc 2>/dev/null || echo 2
    fi
}
