set(MESSAGES_DIR ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${MESSAGES_DIR})

# Generates the code of every .proto file under the calling folder into MESSAGES_DIR, by its path from `root`.
# Sets `protos_var` to those paths and `outputs_var` to the generated files.
function(korvane_messages root protos_var outputs_var)
    file(GLOB_RECURSE protos CONFIGURE_DEPENDS RELATIVE ${root} *.proto)
    set(outputs)
    foreach(proto IN LISTS protos)
        cmake_path(REMOVE_EXTENSION proto OUTPUT_VARIABLE stem)
        set(out ${MESSAGES_DIR}/${stem})
        # The output names files relative to the root, so it is the same in every checkout and stays in the compiler
        # cache. It also holds the defaults of imported enumerations, hence the depfile.
        add_custom_command(
            OUTPUT ${out}.pb.cc ${out}.pb.h
            COMMAND protobuf::protoc --proto_path=${root} --proto_path=${PROJECT_SOURCE_DIR}/src
                --cpp_out=${MESSAGES_DIR} --dependency_out=${out}.d ${proto}
            DEPENDS ${root}/${proto}
            DEPFILE ${out}.d
            COMMENT "Generating ${stem}.pb.h"
            VERBATIM)
        list(APPEND outputs ${out}.pb.cc ${out}.pb.h)
    endforeach()
    set(${protos_var} ${protos} PARENT_SCOPE)
    set(${outputs_var} ${outputs} PARENT_SCOPE)
endfunction()
