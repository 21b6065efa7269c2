# Sourced by the scripts that run programs under the sanitizers: exports the options and suppressions that the
# test presets give the tests, so that every run reads them from one place.
settings=$(python3 - "$PWD" <<'PRESETS'
import json, sys
presets = json.load(open("CMakePresets.json"))["testPresets"]
for name, value in next(p for p in presets if p["name"] == "sanitizers")["environment"].items():
    print(f"{name}={value.replace('${sourceDir}', sys.argv[1])}")
PRESETS
)
while IFS= read -r setting; do
    export "${setting?}"
done <<<"$settings"
unset settings setting
