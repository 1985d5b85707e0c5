# What the scripts share: their packages and the build. They source this file.

linux_packages=(g++ cmake ninja-build pkg-config libx11-dev libxrandr-dev libxft-dev fonts-wqy-microhei)
windows_packages=(g++-mingw-w64-x86-64-posix)
# The tests and the measurements both run the real programs on virtual desktops.
desktop_packages=(libxfixes-dev openbox wine wine64 xdotool xvfb)

# Installs those that are missing.
need_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian or Ubuntu. Going on, provided that you have the likes of: $*" >&2
    return
  fi

  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  # One unreachable source fails the update, though the others may have all that we need.
  "${apt[@]}" update || true
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >/dev/null
}

# Configures and builds the given presets.
build() {
  local preset
  for preset in "$@"; do
    echo "Building $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
  done
}
