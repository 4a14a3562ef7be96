# What ./play and ./check share. They source it from the top of the repository.

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# install_packages play|check: installs what that command needs and the machine lacks.
install_packages() {
    local wanted missing=() as_root=() package
    wanted=$(awk -v use="$1" '/^[a-z]/ && ($2 == "" || $2 == use) { print $1 }' \
        tools/build/packages.txt)
    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        echo "This is not Debian 12. The build needs your system's equivalents of:" $wanted >&2
        return
    fi
    for package in $wanted; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed \
            >/dev/null || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER [CMAKE OPTION...]: every folder shares the assets in build/, so they are baked once.
build() {
    local folder=$1
    shift
    mkdir -p build/assets "$folder"
    [[ -e $folder/assets ]] || ln -sfn ../build/assets "$folder/assets"
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING -DVEXMARCH_BY_FOLDER=ON "$@"
    cmake --build "$folder" --parallel "$jobs"
}
