# Shared by run.sh and test.sh: installs what the build needs, then builds.
# Sourced, not run.

# To build and run the program.
packages=(cmake ninja-build g++ qt6-base-dev
          fonts-liberation2 fonts-urw-base35 fonts-dejavu-core)
# To test it too: the sanitizer and fuzzing runtimes of clang, the picture
# decoder the pictures are checked with, the desktop-entry validators, the
# .deb tools and the benchmark library.
test_packages=(libgtest-dev libjpeg-dev clang clang-format libclang-rt-14-dev
               desktop-file-utils appstream dpkg-dev libbenchmark-dev)

missing_packages() {
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
    done
}

install_packages() {
    local missing
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        command -v cmake >/dev/null && command -v ninja >/dev/null && return 0
        echo "talvoren: no apt-get here; install CMake, Ninja, a C++20 compiler, Qt 6 Widgets (6.4 or later), GoogleTest, libjpeg and the Liberation and URW base35 fonts, then run again." >&2
        exit 1
    fi
    missing=$(missing_packages "$@")
    [ -z "$missing" ] && return 0
    echo "talvoren: installing $(echo $missing)"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "talvoren: run as root or install sudo to install: $(echo $missing)" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    # shellcheck disable=SC2086
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

# configure DIR [cmake options…]
configure() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}
