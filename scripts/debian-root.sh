# Sourced by the scripts that work in a root of another Debian release (needs $root, the clone):
# Debian 13 ("trixie", the default), testing or Debian 12 ("bookworm", for the package's update
# test), as $debian_root_suite says. The root is made by
# mmdebstrap from Debian's packages, with the mirror this system's own apt uses, and kept as a
# tarball in the cache, keyed by the release and the packages it holds; each run unpacks a fresh
# copy, so nothing one run leaves behind reaches the next.
#   debian_root_unpack DIR PKG...  makes DIR a fresh root holding at least PKG...
#   debian_root_fresh_root NAME    sets debian_root_dir to a new folder of the cache, NAME.XXXXXX,
#                                  holding a fresh root with every package the checks need there
#   debian_root_run DIR CMD...     runs CMD as root inside DIR, with /proc, /sys and /dev mounted
#                                  in a private mount namespace that ends with the command; each
#                                  folder in $debian_root_binds is shown inside at its own path

debian_root_suite=${debian_root_suite:-trixie}
debian_root_binds=()
debian_root_cache=${VESMAROT_CACHE:-$HOME/.cache/vesmarot}

# The archive and the security archive this system's apt reads, as "main security" (security may
# be missing); no host is written into the project. Reads the deb822 file and the one-line list
# given, by default the system's own.
debian_root_mirrors() {
    local sources=${1:-/etc/apt/sources.list.d/debian.sources} list=${2:-/etc/apt/sources.list}
    local uris=()
    if [[ -f $sources ]]; then
        mapfile -t uris < <(awk '/^URIs:/ {for (i = 2; i <= NF; i++) print $i}' "$sources")
    fi
    if [[ ${#uris[@]} -eq 0 && -f $list ]]; then
        mapfile -t uris < <(sed -n 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\).*/\2/p' "$list")
    fi
    local uri main="" security=""
    for uri in "${uris[@]}"; do
        if [[ $uri == *security* ]]; then
            [[ -n $security ]] || security=$uri
        else
            [[ -n $main ]] || main=$uri
        fi
    done
    [[ -n $main ]] || { echo "FAIL: no Debian archive in this system's apt sources" >&2; return 1; }
    echo "$main $security"
}

debian_root_unpack() {
    local dir=$1
    shift
    local packages key tarball
    packages=$(printf '%s\n' git ca-certificates locales "$@" | sort -u)
    key=$( (echo "$debian_root_suite"; echo "$packages") | sha1sum | cut -c1-8)
    tarball=$debian_root_cache/debian-$debian_root_suite-root-$key.tar
    if [[ ! -f $tarball ]]; then
        local mirrors main security sources options=()
        mirrors=$(debian_root_mirrors)
        read -r main security <<<"$mirrors"
        if [[ $debian_root_suite == testing ]]; then
            # Testing has no updates suite; a mirror's snapshot of it may carry a Release file
            # past its validity date, which apt refuses unless told (kept in the root's apt).
            sources=("deb $main testing main")
            options=(--aptopt='Acquire::Check-Valid-Until "false"')
        else
            sources=("deb $main $debian_root_suite main" "deb $main $debian_root_suite-updates main")
            [[ -n $security ]] && sources+=("deb $security $debian_root_suite-security main")
        fi
        echo "Making the Debian $debian_root_suite root (mmdebstrap, $(echo "$packages" | wc -l) packages)" >&2
        mkdir -p "$debian_root_cache"
        rm -f "$tarball.part"
        mmdebstrap --quiet --variant=minbase --format=tar "${options[@]}" \
            --include="$(echo "$packages" | paste -sd,)" \
            --customize-hook='chroot "$1" sh -c "echo en_US.UTF-8 UTF-8 >/etc/locale.gen && echo vi_VN.UTF-8 UTF-8 >>/etc/locale.gen && locale-gen >/dev/null"' \
            "$debian_root_suite" "$tarball.part" "${sources[@]}"
        mv "$tarball.part" "$tarball"
    fi
    rm -rf "$dir"
    mkdir -p "$dir"
    tar -xf "$tarball" -C "$dir"
    cp /etc/resolv.conf "$dir/etc/resolv.conf" 2>/dev/null || true
}

debian_root_fresh_root() {
    mkdir -p "$debian_root_cache"
    debian_root_dir=$(mktemp -d "$debian_root_cache/$1.XXXXXX")
    local packages
    # Debian 13 also builds and checks the Windows program and the web edition; testing only runs
    # the suite. Both also run the Orca check.
    local purpose=debian13-root
    [[ $debian_root_suite == trixie ]] || purpose=test
    # Each release's Orca is heard there too.
    mapfile -t packages < <("$root/scripts/deps" --list "$purpose"; "$root/scripts/deps" --list orca)
    debian_root_unpack "$debian_root_dir" "${packages[@]}"
}

debian_root_run() {
    local dir=$1
    shift
    # The mounts live in a namespace of their own: when the command ends, however it ends, they
    # are gone with it and nothing stays mounted on the host.
    unshare --mount --propagation private -- bash -euc '
        dir=$1; shift
        mount -t proc proc "$dir/proc"
        mount --rbind /sys "$dir/sys"
        mount --rbind /dev "$dir/dev"
        mount -t tmpfs -o mode=1777 tmpfs "$dir/dev/shm"
        mount -t tmpfs -o mode=1777 tmpfs "$dir/tmp"
        # Shown folders go on top, so that one under /tmp (a clone there) is not hidden.
        while [[ $1 != -- ]]; do
            mkdir -p "$dir$1"
            mount --bind "$1" "$dir$1"
            shift
        done
        shift
        exec chroot "$dir" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin CI="${CI:-}" "$@"
    ' debian_root_run "$dir" "${debian_root_binds[@]}" -- "$@"
}
