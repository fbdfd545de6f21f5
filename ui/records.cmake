# The records panel: the table's labels, the name field and the flat button.
add_library(pelm_ui_records STATIC
  ${CMAKE_CURRENT_LIST_DIR}/flat_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flat_button.h
  ${CMAKE_CURRENT_LIST_DIR}/records_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/records_panel.h
)
target_link_libraries(pelm_ui_records PUBLIC pelm_ui_render pelm_storage Qt6::Widgets)
