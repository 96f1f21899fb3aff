# The eyes of the model tree.
brindlex_shipped_image(Resource/Test1.bmp eyes.txt)
