# The files the app reads at run time. They ship in share/jamlet/ under the
# install prefix, and the build folder lays them out the same way (bin/ beside
# share/jamlet/), so the app finds them from bin/../share/jamlet in both.
set(JAMLET_DATA_FILES
    ${CMAKE_SOURCE_DIR}/config/jamlet.ini
    ${CMAKE_SOURCE_DIR}/db/jamletssecure.sqlite
    # The equity tables the app computes margins from, beside the database.
    ${CMAKE_SOURCE_DIR}/engine/data/equity169.bin
    ${CMAKE_SOURCE_DIR}/engine/data/equity3.bin
)
# Each payout scenario's ranges ship beside the chip-EV database when db/
# holds its file; the app offers only the scenarios it finds. A file added to
# db/ configures the build again.
foreach(model final bubble satellite)
  if(EXISTS ${CMAKE_SOURCE_DIR}/db/jamletssecure-${model}.sqlite)
    list(APPEND JAMLET_DATA_FILES ${CMAKE_SOURCE_DIR}/db/jamletssecure-${model}.sqlite)
  endif()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/db)

set(JAMLET_DATA_DIR ${CMAKE_BINARY_DIR}/share/jamlet)
foreach(file ${JAMLET_DATA_FILES})
  get_filename_component(name ${file} NAME)
  # Copied again whenever the source changes (a rebuilt database, say).
  configure_file(${file} ${JAMLET_DATA_DIR}/${name} COPYONLY)
endforeach()
