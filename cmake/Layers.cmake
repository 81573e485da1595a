# The program's folders are layers, one library each; what a library links is
# what its folder may read. Static libraries may link in a circle without
# CMake minding, so a circle is refused here, and the folders each library may
# reach are written for the layers test (tools/check-layers), which refuses an
# include that reaches any other folder.

# The project's libraries whose links are the architecture.
set(TORVELA_LAYERS sim lab torvela_common torvela_widgets torvela_plot torvela_report
                   torvela_protocol torvela_main torvela_results torvela_series torvela_help
                   laboratory)

# Depth first along the links; `path` is the chain that led here.
function(torvela_walk_layer target path reached_var)
    if(target IN_LIST path)
        list(APPEND path ${target})
        list(JOIN path " -> " chain)
        message(FATAL_ERROR "The libraries link in a circle: ${chain}")
    endif()
    list(APPEND path ${target})
    set(reached ${${reached_var}})
    get_target_property(links ${target} LINK_LIBRARIES)
    foreach(link IN LISTS links)
        if(link IN_LIST TORVELA_LAYERS)
            list(APPEND reached ${link})
            torvela_walk_layer(${link} "${path}" reached)
        endif()
    endforeach()
    list(REMOVE_DUPLICATES reached)
    set(${reached_var} ${reached} PARENT_SCOPE)
endfunction()

# Called once every library is defined. Writes one line a folder:
# "<folder>: <folder it may read> ...".
function(torvela_check_layers out_file)
    set(lines)
    foreach(target IN LISTS TORVELA_LAYERS)
        set(reached)
        torvela_walk_layer(${target} "" reached)
        set(folders)
        foreach(layer IN LISTS reached)
            get_target_property(dir ${layer} SOURCE_DIR)
            file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
            list(APPEND folders ${folder})
        endforeach()
        get_target_property(dir ${target} SOURCE_DIR)
        file(RELATIVE_PATH own ${PROJECT_SOURCE_DIR} ${dir})
        list(SORT folders)
        list(JOIN folders " " readable)
        list(APPEND lines "${own}: ${readable}")
    endforeach()
    list(JOIN lines "\n" text)
    file(WRITE ${out_file} "${text}\n")
endfunction()
