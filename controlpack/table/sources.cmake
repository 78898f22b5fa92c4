# The table's sources, in two lists for the two trees' targets.
#   qlumo_table_portable_sources  the data side: no Windows header; built into qlumo32 and, in
#                                 both trees, into the static qlumo_table_portable for the tests
#   qlumo_table_win32_sources     the drawing and the windows, in qlumo32 only
set(qlumo_table_portable_sources
  ${CMAKE_CURRENT_LIST_DIR}/cache_cell_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cell_attributes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cell_position.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cell_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dense_cell_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grow_array.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paged_cell_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/size_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_cell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_geometry.cpp)
set(qlumo_table_win32_sources
  ${CMAKE_CURRENT_LIST_DIR}/cell_display_attributes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cell_drawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cell_editors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_scroller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_window.cpp)
