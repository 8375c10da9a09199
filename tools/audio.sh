# What render-effects and render-tune share. docs/sound.md describes their input.

set -euo pipefail
export LC_ALL=C

rate=32000
ceiling_db=-3 # no peak goes above this, which leaves room for mixing
float=(-e floating-point -b 32)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# Repeatable noise, no dither, errors only.
quiet_sox() { sox -R -D -V1 "$@"; }

# fold_loop FILE SAMPLES: cuts FILE to a loop of that length, and mixes what rang on past the end into the start.
fold_loop() {
    local file=$1 samples=$2
    quiet_sox "$file" "$work/padded.wav" pad 0 "${samples}s"
    quiet_sox "$work/padded.wav" "$work/body.wav" trim 0 "${samples}s"
    quiet_sox "$work/padded.wav" "$work/tail.wav" trim "${samples}s" "${samples}s"
    quiet_sox -m "$work/body.wav" "$work/tail.wav" "$file"
}

# master FILE OUTPUT LEVEL: writes 16-bit OUTPUT with a mean power of LEVEL dB, or as near as its peak allows.
master() {
    local file=$1 output=$2 level=$3 gain
    gain=$(sox -V1 "$file" -n stats 2>&1 | awk -v level="$level" -v ceiling="$ceiling_db" '
        /^Pk lev dB/ { peak = $4 }
        /^RMS lev dB/ { mean = $4 }
        END {
            if (peak == "" || peak == "-inf") exit 1
            print (level - mean < ceiling - peak ? level - mean : ceiling - peak)
        }') || fail "$output would be silent"
    quiet_sox "$file" -b 16 -e signed-integer "$output" gain "$gain"
}
