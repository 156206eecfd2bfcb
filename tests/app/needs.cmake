add_dependencies(${program} daybook daybook-drive)
