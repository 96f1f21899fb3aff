# The model that flies along a route.
brindlex_shipped_file(data/models/J10.ive COMMAND make-aircraft <OUTPUT> DEPENDS make-aircraft)
