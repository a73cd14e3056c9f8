# Writes the AppStream metadata (OUTPUT) from its template (TEMPLATE) with the README's (README)
# screenshots: each `![caption](docs/screenshots/NAME.png)` becomes a screenshot at URL/docs/screenshots/
# NAME.png, the first the default one. Software centres fetch screenshots from the web, so without a URL
# (where the repository's files are published) the metadata lists none.
file(READ "${README}" readme)
string(REGEX MATCHALL "!\\[[^]]*\\]\\(docs/screenshots/[^)]+\\.png\\)" images "${readme}")
set(screenshots "")
if(URL)
    set(kind " type=\"default\"")
    foreach(image IN LISTS images)
        string(REGEX REPLACE "^!\\[([^]]*)\\]\\(([^)]+)\\)$" "\\1" caption "${image}")
        string(REGEX REPLACE "^!\\[([^]]*)\\]\\(([^)]+)\\)$" "\\2" path "${image}")
        string(REPLACE "&" "&amp;" caption "${caption}")
        string(REPLACE "<" "&lt;" caption "${caption}")
        string(APPEND screenshots "    <screenshot${kind}>\n      <image>${URL}/${path}</image>\n"
               "      <caption>${caption}</caption>\n    </screenshot>\n")
        set(kind "")
    endforeach()
    set(screenshots "  <screenshots>\n${screenshots}  </screenshots>\n")
endif()
set(SCREENSHOTS "${screenshots}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
