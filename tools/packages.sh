# shellcheck shell=bash
# The Debian packages that the project needs, and how to get them. Sourced by the scripts that build.

build_packages=(
    ccache cmake fonts-inter g++ libboost1.81-dev libcli11-dev libcurl4-openssl-dev libegl-mesa0 libegl1
    libfmt-dev libgl1 libgl1-mesa-dri libphysfs-dev librsvg2-bin libsdl2-dev libsdl2-image-dev
    libsdl2-mixer-dev libsdl2-ttf-dev libssl-dev libtweeny-dev libutfcpp-dev mold ninja-build
    nlohmann-json3-dev pkg-config sox zip zlib1g-dev ca-certificates
)

test_packages=(
    clang-format clang-tidy procps default-jdk-headless libgmock-dev libgtest-dev openssl
)

fuzz_packages=(clang libclang-rt-14-dev llvm)

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

# Installs those of the named packages that are missing, and Node.js unless there is one already. It says
# so in one line; what apt and dpkg print goes to build/install.log, which is shown whole if they fail.
install_missing() {
    local missing=() package sudo=() project log=build/install.log packages=packages
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    command -v node >/dev/null || missing+=(nodejs)
    command -v npm >/dev/null || missing+=(npm)
    ((${#missing[@]} > 0)) || return 0

    project=$(readlink -f "$(dirname "${BASH_SOURCE[0]}")/..")
    mkdir -p "$project/build"
    ((${#missing[@]} > 1)) || packages=package
    echo "Installing ${#missing[@]} $packages (log: $log)"
    ((EUID == 0)) || sudo=(sudo)
    if ! {
        "${sudo[@]}" apt-get update -q &&
            "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
                apt-get install -q -y --no-install-recommends "${missing[@]}"
    } </dev/null >"$project/$log" 2>&1; then
        echo "Could not install ${missing[*]}:" >&2
        cat "$project/$log" >&2
        return 1
    fi
}

# Installs the npm packages of a folder, unless they are newer than its lock file.
install_node_modules() {
    [[ $1/node_modules/.package-lock.json -nt $1/package-lock.json ]] ||
        (cd "$1" && npm ci --no-audit --no-fund --loglevel=error)
}
