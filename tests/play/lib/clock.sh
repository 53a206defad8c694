# The moment at which the scripts that share one backend between devices start, on the devices and on the backend
# alike: the driver's own default, unless PLAY_CLOCK names another (in ISO 8601 UTC), as the sweep over dates does.
clock=${PLAY_CLOCK:-2025-01-15T12:00:00Z}
