# Sourced by the scripts that make an older version of the packages, to test an update over it
# (needs $root, the clone):
#   older_source VERSION DIR
# copies the clone's files (those git tracks, as they are now) to DIR with the version in
# CMakeLists.txt lowered: the last part that is not 0, one lower (1.0.0.3 gives 1.0.0.2, 1.1.0.0
# gives 1.0.0.0). Sets $older to that version.
older_source() {
    local version=$1 dir=$2 i parts
    IFS=. read -r -a parts <<<"$version"
    for ((i = ${#parts[@]} - 1; i >= 0; i--)); do
        if ((parts[i] > 0)); then
            parts[i]=$((parts[i] - 1))
            break
        fi
    done
    ((i >= 0)) || { echo "FAIL: no version lower than $version" >&2; return 1; }
    older=$(IFS=.; echo "${parts[*]}")
    rm -rf "$dir"
    mkdir -p "$dir"
    git -C "$root" -c safe.directory="$root" ls-files -z | (cd "$root" && tar --null -T - -cf -) |
        tar -xf - -C "$dir"
    sed -i "s/^\(    VERSION \)$version\$/\1$older/" "$dir/CMakeLists.txt"
    grep -q "^    VERSION $older\$" "$dir/CMakeLists.txt" ||
        { echo "FAIL: the version $version is not where CMakeLists.txt names it" >&2; return 1; }
}
