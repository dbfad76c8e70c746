// The artwork library holds only compiled-in resources.
