# shellcheck shell=bash
# The set-up that ./run and ./check share.

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$1" 2>/dev/null) =~ (^| )installed ]]
}

# install_packages LIST...: installs those of the listed Debian packages that are missing.
install_packages() {
    local wanted package missing=() as_root=()
    mapfile -t wanted < <(grep -hvE '^\s*(#|$)' "$@")

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Daybook needs your system's equivalents of these packages:"
        printf '  %s\n' "${wanted[@]}"
        return
    fi

    for package in "${wanted[@]}"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing. As root, run: apt-get install ${missing[*]}"
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing the missing packages: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

# build_preset ROOT PRESET: brings one of the builds of CMakePresets.json up to date.
build_preset() (
    cd "$1" && cmake --preset "$2" --log-level=WARNING >/dev/null && cmake --build --preset "$2"
)
