"""What the drawing scripts under art/ and rigs/ share."""
