# The web edition's site: a folder of static files with index.html at its top, laid out after each build by
# tools/web/pack.py from the page (packaging/web), the program and the content that the desktop build baked.

set(DAYBOOK_WEB_DATA "${PROJECT_SOURCE_DIR}/build/data" CACHE PATH "The content baked by the desktop build")
set(DAYBOOK_WEB_SITE "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the site is laid out")
find_package(Python3 REQUIRED COMPONENTS Interpreter)

add_custom_target(site ALL
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tools/web/pack.py" --data "${DAYBOOK_WEB_DATA}"
        --page "${PROJECT_SOURCE_DIR}/packaging/web" --program "${PROJECT_BINARY_DIR}" --out "${DAYBOOK_WEB_SITE}"
    DEPENDS daybook
    COMMENT "Laying out the site"
    VERBATIM)
