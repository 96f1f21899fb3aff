# The toolbar of the earthwork dialogs.
brindlex_shipped_image(Resource/Earthwork16.bmp earthwork.txt)
