# Installs the Debian packages the build and the tests need, when any is missing.
# Sourced by run.sh and test.sh.

flavinka_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl1-mesa-dev libjpeg-dev
  fonts-liberation fonts-comic-neue
  xvfb xauth imagemagick poppler-utils desktop-file-utils
  clang libclang-rt-14-dev
)

install_deps() {
  local missing=()
  for p in "${flavinka_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
