# Prints the full name of each class that the given sources define, as a line of a C++ list. It relies on
# the layout that clang-format gives them, and so takes milliseconds where a compiler would take minutes.

function scope(    level, path) {
    for (level = 1; level <= namespaces; level++) {
        if (namespace[level] != "") path = path namespace[level] "::"
    }
    for (level = 1; level <= classes; level++) path = path class[level] "::"
    return path
}

FNR == 1 { namespaces = classes = 0 }

/^namespace.*\{$/ {
    namespace[++namespaces] = $2 == "{" ? "" : $2
    namespaceLine = FNR
}

# A namespace of one line ends without a comment.
/^\}  \/\/ namespace/ || ($0 == "}" && FNR <= namespaceLine + 2) { namespaces-- }

/^ *\};/ && index($0, "}") == 4 * classes - 3 { classes-- }

# One that is indented further is local to a function.
/^ *(class|struct) [A-Z][A-Za-z0-9_:]*( final)?( :|  *\{|$)/ && index($0, $1) == 4 * classes + 1 {
    printf "            \"%s%s\",\n", scope(), $2
    if ($0 !~ /\};$/) class[++classes] = $2
}
