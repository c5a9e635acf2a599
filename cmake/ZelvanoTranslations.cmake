# The texts of a program in Dutch, German and English, the Qt Linguist way. French is the
# source text in the code; each other language has a .ts file kept in the repository,
# compiled by lrelease at build time into a .qm built into the program under ":/i18n/"
# (core/Translation.h reads it). A developer brings the .ts files up to date with
#   cmake --build build --target update_translations
# (lupdate: new French texts come in unfinished, texts gone from the code go away), writes
# the translations, and the CTest test <catalogue>_translations_current checks that no
# text is missing from them.
#
#   zv_add_translations(<target> CATALOGUE <name> DIRECTORY <folder of the .ts files>
#                       SOURCES <the files lupdate reads>...)
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# Every language but French, the source. core/Language.h has the same list.
set(ZV_TRANSLATED_LANGUAGES nl de en)
# ztr("Context", "texte") is read as QCoreApplication::translate(); no source locations in
# the .ts files, so that moving code does not change them; no obsolete entries kept.
set(ZV_LUPDATE_OPTIONS -tr-function-alias translate+=ztr -source-language fr_FR -locations none -no-obsolete -silent)
set(ZV_TRANSLATIONS_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckTranslations.cmake)

function(zv_add_translations target)
  cmake_parse_arguments(arg "" "CATALOGUE;DIRECTORY" "SOURCES" ${ARGN})
  set(ts_files)
  foreach(lang ${ZV_TRANSLATED_LANGUAGES})
    list(APPEND ts_files ${arg_DIRECTORY}/${arg_CATALOGUE}_${lang}.ts)
  endforeach()
  # -nounfinished: a text lupdate marked unfinished (new, or its French changed since it
  # was translated) stays French until someone has checked its translation.
  qt_add_translations(${target}
    TS_FILES ${ts_files}
    SOURCES ${arg_SOURCES}
    LUPDATE_OPTIONS ${ZV_LUPDATE_OPTIONS}
    LRELEASE_OPTIONS -nounfinished -silent)
  if(ZV_BUILD_TESTS)
    set(sources)
    foreach(s ${arg_SOURCES})
      get_filename_component(abs ${s} ABSOLUTE)
      list(APPEND sources ${abs})
    endforeach()
    string(REPLACE ";" "|" sources_arg "${sources}")
    string(REPLACE ";" "|" ts_arg "${ts_files}")
    string(REPLACE ";" "|" options_arg "${ZV_LUPDATE_OPTIONS}")
    add_test(NAME ${arg_CATALOGUE}_translations_current
      COMMAND ${CMAKE_COMMAND} "-DLUPDATE=$<TARGET_FILE:Qt6::lupdate>" "-DTS_FILES=${ts_arg}"
              "-DSOURCES=${sources_arg}" "-DOPTIONS=${options_arg}"
              "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/${arg_CATALOGUE}_translations_check"
              -P ${ZV_TRANSLATIONS_CHECK})
  endif()
endfunction()
