# The packages that a new user finds in the universal libraries.
brindlex_sample_file(资源库/通用设计库/220kV/户外变电站.gim ${BRINDLEX_SAMPLES_DIR}/substation.gim)
brindlex_sample_file(资源库/通用设备库/变压器/220kV主变压器.gim ${BRINDLEX_SAMPLES_DIR}/device.gim)
brindlex_sample_file(资源库/通用模型库/220kV/双回路直线塔.gim ${BRINDLEX_SAMPLES_DIR}/tower.gim)
