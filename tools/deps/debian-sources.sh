# Fetching and building Debian's source packages; sourced by the library build scripts, which
# set $work, $prefix and $jobs, and for CMake projects $cmake_wrapper and the array cmake_args.

# fetch PACKAGE: unpacks it under $work/src. apt-get source takes the newest version the index
# lists; a mirror may lack that one (a security update), so older listed versions are tried.
fetch() {
  local pkg=$1 version
  (cd "$work/src" && apt-get source -qq "$pkg" >/dev/null 2>&1) && return 0
  for version in $(apt-cache showsrc "$pkg" | sed -n 's/^Version: //p' | sort -ruV); do
    (cd "$work/src" && apt-get source -qq "$pkg=$version" >/dev/null 2>&1) && return 0
  done
  echo "Cannot fetch the Debian source package $pkg" >&2
  return 1
}

# srcdir PACKAGE: where fetch unpacked it.
srcdir() {
  find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1
}

# cmake_lib PACKAGE [CMAKE ARGS...]: configure, build and install one CMake project into $prefix
# as a static library, configured through $cmake_wrapper (emcmake, or nothing) with cmake_args.
cmake_lib() {
  local pkg=$1
  shift
  local src
  src=$(srcdir "$pkg")
  ${cmake_wrapper:-} cmake -S "$src" -B "$work/build/$pkg" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "${cmake_args[@]}" "$@" \
    >"$work/$pkg.log" 2>&1 || { tail -30 "$work/$pkg.log"; return 1; }
  cmake --build "$work/build/$pkg" -j "$jobs" >>"$work/$pkg.log" 2>&1 ||
    { tail -30 "$work/$pkg.log"; return 1; }
  cmake --install "$work/build/$pkg" >>"$work/$pkg.log" 2>&1
}
