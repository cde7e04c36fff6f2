# Writes the demo installation medium: the installer `start` at its root, the setup program in
# Instalace/ with the icons of the menu entries, the complete program folder
# Flavinka_chlorovka/ (programs and content tree), the manual and the stand-in update program.
# Run by the build with -D APP=... -D MEDIUM=...
# -D SCRIPTS=... -D PROGRAMS="a;b".
set(program_folder ${MEDIUM}/Flavinka_chlorovka)
file(MAKE_DIRECTORY ${MEDIUM}/Instalace ${program_folder})
foreach(program ${PROGRAMS})
  file(COPY ${program} DESTINATION ${program_folder})
endforeach()
foreach(folder soubory pracovni_listy)
  if(EXISTS ${APP}/${folder})
    file(COPY ${APP}/${folder} DESTINATION ${program_folder} PATTERN .generated EXCLUDE)
  endif()
endforeach()
file(COPY "${APP}/Manuál k programu.pdf" DESTINATION ${MEDIUM})
file(COPY "${APP}/Manuál k programu.pdf" DESTINATION ${program_folder})
file(COPY ${SCRIPTS}/setup DESTINATION ${MEDIUM}/Instalace)
# The programs' icons, which the setup puts into the icon theme of the menu.
file(COPY ${APP}/ikony DESTINATION ${MEDIUM}/Instalace)
file(COPY ${SCRIPTS}/Aktualizace_4_0_1 DESTINATION ${MEDIUM})
